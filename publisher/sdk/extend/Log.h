#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace zx::extend {

/// The publisher layer's log: every line carries the "TQSDK: " tag.
class Log {
public:
    static constexpr std::string_view Pre = "TQSDK: ";
    enum class LogType { DEBUG = 0, INFO = 1, WARNING = 2, ERROR = 3 };

    static void Debug(std::string_view message);
    static void Debug(std::string_view tag, std::string_view message);
    template <typename... Args>
    static void Debug(std::string_view tag, std::string_view format, const Args&... args) {
        Write(LogType::DEBUG, tag, format, {ToText(args)...});
    }
    template <typename... Args>
    static void Info(std::string_view tag, std::string_view format, const Args&... args) {
        Write(LogType::INFO, tag, format, {ToText(args)...});
    }
    template <typename... Args>
    static void Warning(std::string_view tag, std::string_view format, const Args&... args) {
        Write(LogType::WARNING, tag, format, {ToText(args)...});
    }
    template <typename... Args>
    static void Error(std::string_view tag, std::string_view format, const Args&... args) {
        Write(LogType::ERROR, tag, format, {ToText(args)...});
    }

    /// "(kind, N characters)": how a log line names a third-party answer or a text the game sends on,
    /// which may carry ids, addresses or user data that the log must not keep.
    static std::string Sized(std::string_view kind, std::string_view text);

    /// Fills "{0}", "{1}", ... with the arguments; unknown indices stay as written.
    static std::string Format(std::string_view format, const std::vector<std::string>& args);

private:
    template <typename T>
    static std::string ToText(const T& value) {
        std::ostringstream out;
        out << std::boolalpha << value;
        return out.str();
    }
    static void Write(LogType type, std::string_view tag, std::string_view format,
                      const std::vector<std::string>& args);
};

} // namespace zx::extend
