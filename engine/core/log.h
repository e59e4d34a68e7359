#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Normal, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string message;
};

// The developer log. Lines go to stderr, or to the innermost live LogCapture instead.
class Debug {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void Write(LogLevel level, std::string_view message);
};

// While alive, records every log line instead of printing it (tests read what was logged).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& entries() const { return entries_; }
    // Number of lines at `level` whose text contains `fragment` (all lines when empty).
    int Count(LogLevel level, std::string_view fragment = {}) const;
    bool Contains(LogLevel level, std::string_view fragment) const {
        return Count(level, fragment) > 0;
    }
    void Clear() { entries_.clear(); }

private:
    friend class Debug;
    std::vector<LogEntry> entries_;
    LogCapture* outer_;
};

}  // namespace engine
