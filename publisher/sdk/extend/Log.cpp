/*
 * Builds log lines and hands them to the engine log. The header's level templates turn their
 * arguments into strings and end in Write, which fills the format and picks the engine channel,
 * while the two plain Debug overloads go straight to the engine's Info channel. No state is kept
 * between calls.
 */
#include "publisher/sdk/extend/Log.h"

#include "engine/log/Log.h"

namespace zx::extend {

namespace {

std::string_view TypeName(Log::LogType type) {
    switch (type) {
    case Log::LogType::DEBUG:
        return "DEBUG";
    case Log::LogType::INFO:
        return "INFO";
    case Log::LogType::WARNING:
        return "WARNING";
    case Log::LogType::ERROR:
        return "ERROR";
    }
    return "DEBUG";
}

} // namespace

void Log::Debug(std::string_view message) {
    engine::Log::Info(std::string(Pre) + std::string(message));
}

// Overload resolution prefers this to the template when a tag and one text are passed, so braces
// in that text do not go through Format.
void Log::Debug(std::string_view tag, std::string_view message) {
    engine::Log::Info(std::string(Pre) + std::string(tag) + " " + std::string(message));
}

std::string Log::Sized(std::string_view kind, std::string_view text) {
    return "(" + std::string(kind) + ", " + std::to_string(text.size()) + " characters)";
}

std::string Log::Format(std::string_view format, const std::vector<std::string>& args) {
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '{') {
            const std::size_t close = format.find('}', i);
            // An empty {} fails the length test. With the arguments a and b, {1} becomes b, while
            // {2} is copied character by character.
            if (close != std::string_view::npos && close > i + 1) {
                const std::string_view digits = format.substr(i + 1, close - i - 1);
                if (digits.find_first_not_of("0123456789") == std::string_view::npos) {
                    const std::size_t index = std::stoul(std::string(digits));
                    if (index < args.size()) {
                        out += args[index];
                        // The loop goes on behind the closing brace, and braces inside an inserted
                        // argument are not filled again.
                        i = close;
                        continue;
                    }
                }
            }
        }
        out += format[i];
    }
    return out;
}

void Log::Write(LogType type, std::string_view tag, std::string_view format,
                const std::vector<std::string>& args) {
    std::string line = std::string(TypeName(type)) + "/" + std::string(Pre) + std::string(Pre) +
                       std::string(tag) + ": " + Format(format, args);
    switch (type) {
    case LogType::WARNING:
        engine::Log::Warning(line);
        break;
    case LogType::ERROR:
        engine::Log::Error(line);
        break;
    // DEBUG and INFO share this channel, so the type name in the line has to tell them apart.
    default:
        engine::Log::Info(line);
        break;
    }
}

} // namespace zx::extend
