#include "engine/core/component_registry.h"

#include <algorithm>
#include <deque>

#include "engine/core/component.h"

namespace engine {
namespace {

// A deque keeps entries in place, so the pointers Find hands out stay valid; built on first
// use because registrations run from static initialisers in any order.
std::deque<ComponentRegistry::Entry>& Entries() {
    static std::deque<ComponentRegistry::Entry> entries;
    return entries;
}

}  // namespace

bool ComponentRegistry::Register(std::string_view typeName, std::string_view fullName,
                                 std::string_view library, Factory create) {
    if (Find(typeName)) return false;
    Entries().push_back({std::string(typeName), std::string(fullName), std::string(library), create});
    return true;
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view typeName) {
    for (const auto& e : Entries())
        if (e.typeName == typeName) return &e;
    return nullptr;
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view library, std::string_view fullName) {
    for (const auto& e : Entries())
        if (e.fullName == fullName && e.library == library) return &e;
    return nullptr;
}

std::vector<const ComponentRegistry::Entry*> ComponentRegistry::All() {
    std::vector<const Entry*> out;
    for (const auto& e : Entries()) out.push_back(&e);
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->typeName < b->typeName; });
    return out;
}

}  // namespace engine
