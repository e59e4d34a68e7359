/*
 * Routes every log line through Write, which stores it in the current capture if there is one and
 * otherwise prints it to stderr with a level prefix.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace engine {
namespace {
LogCapture* g_capture = nullptr;

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning:
            return "warning: ";
        case LogLevel::Error:
            return "error: ";
        default:
            return "";
    }
}
}  // namespace

void Debug::Write(LogLevel level, std::string_view message) {
    if (g_capture) {
        g_capture->entries_.push_back({level, std::string(message)});
        return;
    }
    // The explicit length is needed because a string_view need not end in a null character.
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()),
                 message.data());
}

void Debug::Log(std::string_view message) { Write(LogLevel::Normal, message); }
void Debug::LogWarning(std::string_view message) { Write(LogLevel::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogLevel::Error, message); }

// Captures form a stack through outer_, so they must be destroyed in reverse order of creation, as
// scoped locals are.
LogCapture::LogCapture() : outer_(g_capture) { g_capture = this; }
LogCapture::~LogCapture() { g_capture = outer_; }

int LogCapture::Count(LogLevel level, std::string_view fragment) const {
    int n = 0;
    for (const auto& e : entries_)
        if (e.level == level && e.message.find(fragment) != std::string::npos) ++n;
    return n;
}

}  // namespace engine
