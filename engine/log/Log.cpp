/*
 * Sends each message to the console, an optional file and the registered listeners, all held in
 * one process-wide state behind a mutex. The shorthand calls end in Write, which does the output
 * under the lock and then calls copies of the listeners after releasing it. LogCapture is one such
 * listener, registered for exactly as long as it lives.
 */
#include "engine/log/Log.h"

#include <algorithm>
#include <memory>
#include <mutex>

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace engine {
namespace {

// The mutex guards the other fields. Ids start at 1 and are not reused, so 0 is never a registered
// listener.
struct LogState {
    std::mutex mutex;
    std::vector<std::pair<std::uint64_t, Log::Listener>> listeners;
    std::uint64_t nextId = 1;
    std::shared_ptr<spdlog::logger> console = spdlog::stderr_color_mt("blockbout");
    std::shared_ptr<spdlog::logger> file;
    bool consoleEnabled = true;
};

// The local static is built on first use, so logging also works during the start-up of other
// static objects. It is built once, which matters because spdlog refuses a second console logger
// of the same name.
LogState& State() {
    static LogState state;
    return state;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return spdlog::level::info;
    case LogLevel::Warning:
        return spdlog::level::warn;
    case LogLevel::Error:
        return spdlog::level::err;
    case LogLevel::Exception:
        return spdlog::level::critical;
    }
    return spdlog::level::info;
}

} // namespace

void Log::Info(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Log::Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Log::Error(std::string_view message) {
    Write(LogLevel::Error, message);
}
void Log::Exception(const std::exception& error) {
    Write(LogLevel::Exception, error.what());
}
void Log::Exception(std::string_view message) {
    Write(LogLevel::Exception, message);
}

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    std::vector<Listener> listeners;
    {
        std::lock_guard lock(state.mutex);
        if (state.consoleEnabled) {
            // The message is passed as an argument, not as the format, so braces in it are printed
            // as they stand.
            state.console->log(ToSpd(level), "{}", message);
        }
        if (state.file) {
            state.file->log(ToSpd(level), "{}", message);
            // Flushing after each line hands it to the system at once, not when a buffer fills.
            state.file->flush();
        }
        listeners.reserve(state.listeners.size());
        // The copy fixes who hears this line: a listener added during delivery starts with the
        // next one.
        for (auto& [id, listener] : state.listeners) {
            listeners.push_back(listener);
        }
    }
    // Outside the lock: a listener may log or add listeners itself.
    const LogEntry entry{level, std::string(message)};
    for (auto& listener : listeners) {
        listener(entry);
    }
}

std::uint64_t Log::AddListener(Listener listener) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    const std::uint64_t id = state.nextId++;
    state.listeners.emplace_back(id, std::move(listener));
    return id;
}

void Log::RemoveListener(std::uint64_t id) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    std::erase_if(state.listeners, [id](const auto& entry) { return entry.first == id; });
}

bool Log::SetFile(const std::string& path) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // The old file is let go first, so after a failed open there is no file output, not a return
    // to the earlier file.
    state.file.reset();
    if (path.empty()) {
        return true;
    }
    try {
        // The second argument truncates: an existing file at this path starts empty.
        auto sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path, true);
        // Built directly, the logger stays out of spdlog's registry, so its name can be used again
        // on the next call.
        state.file = std::make_shared<spdlog::logger>("blockbout-file", sink);
    } catch (const spdlog::spdlog_ex&) {
        return false;
    }
    return true;
}

void Log::SetConsoleEnabled(bool enabled) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.consoleEnabled = enabled;
}

LogCapture::LogCapture() {
    // The listener holds this object's address, which is why the class cannot be copied and the
    // destructor must remove it.
    m_listener = Log::AddListener([this](const LogEntry& entry) { m_entries.push_back(entry); });
}

LogCapture::~LogCapture() {
    Log::RemoveListener(m_listener);
}

bool LogCapture::Contains(std::string_view text) const {
    // An empty text is found in every message, so it gives true once one line is captured.
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [text](const LogEntry& e) { return e.message.find(text) != std::string::npos; });
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    return std::any_of(m_entries.begin(), m_entries.end(), [level, text](const LogEntry& e) {
        return e.level == level && e.message.find(text) != std::string::npos;
    });
}

std::size_t LogCapture::Count(LogLevel level) const {
    return static_cast<std::size_t>(std::count_if(m_entries.begin(), m_entries.end(),
                                                  [level](const LogEntry& e) { return e.level == level; }));
}

} // namespace engine
