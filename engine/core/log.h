#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

// One logged line as a capture sees it.
struct LogEntry {
    LogLevel level;
    std::string message;
    std::string stack;  // where an error came from (the callback and object), empty otherwise
};

// The game's log: levels, a console sink and capture sinks for tests.
class Log {
public:
    static void Debug(std::string_view message);
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message, std::string_view stack = {});
    // Writes a line at a level.
    static void Write(LogLevel level, std::string_view message, std::string_view stack = {});

    template <typename... Args>
    static void Infof(fmt::format_string<Args...> f, Args&&... args) {
        Info(fmt::format(f, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Warningf(fmt::format_string<Args...> f, Args&&... args) {
        Warning(fmt::format(f, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Errorf(fmt::format_string<Args...> f, Args&&... args) {
        Error(fmt::format(f, std::forward<Args>(args)...));
    }

    // Lines below this level are not printed to the console (captures still see them).
    static void SetConsoleLevel(LogLevel level);
    static LogLevel ConsoleLevel();

    // The switch of the diagnostic lines many game components write only on demand: kept by
    // the current World (off in a new one, and off when no World is current).
    static void SetShowDebugs(bool show);
    static bool ShowDebugs();
};

// Collects every line logged while it lives; tests use it to check what was reported.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return entries_; }
    // Whether any line at the level (or any level when omitted) contains the text.
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    int Count(LogLevel level) const;
    void Clear() { entries_.clear(); }

private:
    friend class Log;
    std::vector<LogEntry> entries_;
};

}  // namespace engine
