#include "engine/core/start_up_hooks.h"

#include <exception>

#include "engine/core/log.h"

namespace engine {
namespace {

struct NamedHook {
    std::string name;
    StartUpHooks::Hook hook;
};

// Built on first use: hooks register from static objects of other files, whose order of
// construction is not known.
std::vector<NamedHook>& Hooks() {
    static std::vector<NamedHook> hooks;
    return hooks;
}

}  // namespace

bool StartUpHooks::Register(std::string_view name, Hook hook) {
    Hooks().push_back({std::string(name), hook});
    return true;
}

std::vector<std::string> StartUpHooks::Names() {
    std::vector<std::string> names;
    for (const auto& h : Hooks()) names.push_back(h.name);
    return names;
}

void RunStartUpHooks() {
    for (const auto& h : Hooks()) {
        try {
            h.hook();
        } catch (const std::exception& e) {
            Debug::LogError("start-up hook " + h.name + " failed: " + e.what());
        } catch (...) {
            Debug::LogError("start-up hook " + h.name + " failed");
        }
    }
}

}  // namespace engine
