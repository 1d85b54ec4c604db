/*
 * Hands each logged line to every live capture, then prints it if its level reaches the console
 * threshold. The capture list and threshold are shared by the whole process and guarded by one
 * mutex, while the debug switch belongs to the current World. A capture joins the list when
 * constructed and leaves it when destroyed.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <mutex>

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include "engine/core/world.h"

namespace engine {
namespace {

std::mutex& LogMutex() {
    static std::mutex mutex;
    return mutex;
}

// Live captures; empty whenever no test holds one.
std::vector<LogCapture*>& Captures() {
    static std::vector<LogCapture*> captures;
    return captures;
}

// Callers hold LogMutex while they use the returned reference.
LogLevel& ConsoleLevelRef() {
    static LogLevel level = LogLevel::Info;
    return level;
}

spdlog::logger& Console() {
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto sink = std::make_shared<spdlog::sinks::stdout_color_sink_mt>(spdlog::color_mode::never);
        auto l = std::make_shared<spdlog::logger>("brannic", sink);
        l->set_pattern("[%l] %v");
        // The logger itself lets everything through, so the threshold in Write alone decides what
        // is printed.
        l->set_level(spdlog::level::trace);
        return l;
    }();
    return *logger;
}

struct DebugSwitch : WorldModule {
    explicit DebugSwitch(World&) {}
    bool show = false;
};

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return spdlog::level::debug;
        case LogLevel::Info:
            return spdlog::level::info;
        case LogLevel::Warning:
            return spdlog::level::warn;
        case LogLevel::Error:
            return spdlog::level::err;
    }
    return spdlog::level::info;
}

}  // namespace

void Log::Debug(std::string_view message) {
    Write(LogLevel::Debug, message);
}
void Log::Info(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Log::Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Log::Error(std::string_view message, std::string_view stack) {
    Write(LogLevel::Error, message, stack);
}

void Log::Write(LogLevel level, std::string_view message, std::string_view stack) {
    // The mutex is not recursive, so nothing called below may log through Log again.
    std::lock_guard lock(LogMutex());
    for (LogCapture* capture : Captures()) {
        // Captures are fed before the threshold check, so a Debug line is recorded even while the
        // console starts at Info. The text is copied because the views may not outlive the call.
        capture->entries_.push_back({level, std::string(message), std::string(stack)});
    }
    if (level < ConsoleLevelRef()) return;
    if (stack.empty()) {
        // The message goes in as an argument, not as the format, so braces in it print as they
        // are.
        Console().log(ToSpd(level), "{}", message);
    } else {
        Console().log(ToSpd(level), "{}\n  at {}", message, stack);
    }
}

void Log::SetConsoleLevel(LogLevel level) {
    std::lock_guard lock(LogMutex());
    ConsoleLevelRef() = level;
}

LogLevel Log::ConsoleLevel() {
    std::lock_guard lock(LogMutex());
    return ConsoleLevelRef();
}

void Log::SetShowDebugs(bool show) {
    // Without a current World the setting is dropped.
    if (World* world = World::CurrentPtr()) world->Module<DebugSwitch>().show = show;
}

bool Log::ShowDebugs() {
    World* world = World::CurrentPtr();
    // Looks the switch up without making it, so asking leaves the World unchanged and a switch
    // never set reads as off.
    const DebugSwitch* debug = world != nullptr ? world->FindModule<DebugSwitch>() : nullptr;
    return debug != nullptr && debug->show;
}

LogCapture::LogCapture() {
    std::lock_guard lock(LogMutex());
    Captures().push_back(this);
}

LogCapture::~LogCapture() {
    // Waits for a Write in progress on another thread, which may still be appending to this
    // capture's entries.
    std::lock_guard lock(LogMutex());
    auto& all = Captures();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

bool LogCapture::Contains(std::string_view text) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const LogEntry& e) { return e.message.find(text) != std::string::npos; });
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
        return e.level == level && e.message.find(text) != std::string::npos;
    });
}

int LogCapture::Count(LogLevel level) const {
    return static_cast<int>(
        std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) { return e.level == level; }));
}

}  // namespace engine
