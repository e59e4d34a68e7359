/*
 * Links the live scopes into a stack: one static pointer holds the innermost and each scope
 * remembers the one it covered.
 */
#include "lib/serialisation/parsed_record_text.h"

namespace Wyx::Json {
namespace {

const ParsedRecordText*& Innermost() {
    static const ParsedRecordText* innermost = nullptr;
    return innermost;
}

}  // namespace

ParsedRecordText::ParsedRecordText(std::string_view text, const nlohmann::ordered_json& value)
    : text_(text), value_(value), outer_(Innermost()) {
    Innermost() = this;
}

ParsedRecordText::~ParsedRecordText() {
    // Scopes must end in reverse order of creation, or this brings back the wrong one.
    Innermost() = outer_;
}

const nlohmann::ordered_json* ParsedRecordText::Find(std::string_view text) {
    const ParsedRecordText* scope = Innermost();
    // Compares address and length, never characters.
    if (!scope || text.data() != scope->text_.data() || text.size() != scope->text_.size())
        return nullptr;
    return &scope->value_;
}

}  // namespace Wyx::Json
