#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

namespace Wyx::Json {

// Records reach components as JSON text, but while a level is read every record is first
// parsed as part of its object list. While one of these lives, a reader handed exactly `text`
// (the same characters at the same address) may take `value` instead of parsing the text
// again: `text` must be `value` written out. Scopes nest, innermost first.
class ParsedRecordText {
  public:
    ParsedRecordText(std::string_view text, const nlohmann::ordered_json& value);
    ~ParsedRecordText();
    ParsedRecordText(const ParsedRecordText&) = delete;
    ParsedRecordText& operator=(const ParsedRecordText&) = delete;

    // The value that `text` was written from, or none when `text` is not the innermost text.
    static const nlohmann::ordered_json* Find(std::string_view text);

  private:
    std::string_view text_;
    const nlohmann::ordered_json& value_;
    const ParsedRecordText* outer_;
};

}  // namespace Wyx::Json
