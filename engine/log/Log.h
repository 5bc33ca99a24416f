#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Severity of a log line.
enum class LogLevel { Info, Warning, Error, Exception };

/// One line as listeners receive it.
struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string message;
};

/// The process-wide log: writes through spdlog and tells every listener.
/// Listeners run on the thread that logs; the game logs from the main thread.
class Log {
public:
    using Listener = std::function<void(const LogEntry&)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    /// An exception caught at a boundary; logged with its what() text.
    static void Exception(const std::exception& error);
    static void Exception(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    /// Adds a listener; the returned id removes it.
    static std::uint64_t AddListener(Listener listener);
    static void RemoveListener(std::uint64_t id);

    /// Also writes every line to this file (empty path stops it). False when it cannot be opened.
    static bool SetFile(const std::string& path);
    /// Silences the console output (tests keep their output readable); listeners still run.
    static void SetConsoleEnabled(bool enabled);
};

/// Collects every log line while it lives; tests read what was logged.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return m_entries; }
    /// True when some line of this level (any level when omitted) contains the text.
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    std::size_t Count(LogLevel level) const;
    void Clear() { m_entries.clear(); }

private:
    std::uint64_t m_listener = 0;
    std::vector<LogEntry> m_entries;
};

} // namespace engine
