#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Work that must run once before the first scene is loaded (catalogues, the player profile).
// Each hook registers itself from a static object in its own .cpp with ENGINE_START_UP_HOOK;
// the program calls RunStartUpHooks once, after the resource folder and the preference store
// are set and before it loads the first scene. Hooks are independent of each other: they run
// in the order they were registered, which nobody may rely on.
class StartUpHooks {
  public:
    using Hook = void (*)();

    // Adds `hook` under `name` (the name shows in the error line of a hook that fails).
    static bool Register(std::string_view name, Hook hook);
    // The names of the registered hooks, in registration order.
    static std::vector<std::string> Names();
};

// Runs every registered hook once, in registration order. A hook that throws is logged at
// error level with its name, and the next hook still runs.
void RunStartUpHooks();

}  // namespace engine

#define ENGINE_START_UP_HOOK_CONCAT2(a, b) a##b
#define ENGINE_START_UP_HOOK_CONCAT(a, b) ENGINE_START_UP_HOOK_CONCAT2(a, b)
// Registers the function `Function` (no arguments, no result) as a start-up hook.
#define ENGINE_START_UP_HOOK(Function)                                                     \
    namespace {                                                                            \
    [[maybe_unused]] const bool ENGINE_START_UP_HOOK_CONCAT(startUpHook_, __LINE__) =      \
        ::engine::StartUpHooks::Register(#Function, [] { Function(); });                   \
    }
