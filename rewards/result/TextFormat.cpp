/*
 * Fills composite formats such as "{0:0.00}" from a list of strings and numbers. FormatText scans
 * the format once, copies plain text and hands each valid placeholder to Write, which uses
 * Decimals when a pattern is given. Malformed placeholders stay in the text as written, and none
 * of them raises an error.
 */
#include "rewards/result/TextFormat.h"

#include "framework/utils/StringUtils.h"

#include <charconv>
#include <optional>

namespace rewards {
namespace {

/// The decimals a pattern such as "0.00" asks for; none for a pattern without a point.
int Decimals(std::string_view pattern) {
    // For "0.00" the point is at 1 and the size is 4, so 4 - 1 - 1 = 2 decimals.
    const std::size_t point = pattern.find('.');
    return point == std::string_view::npos ? 0 : static_cast<int>(pattern.size() - point - 1);
}

std::string Write(const FormatArgument& argument, std::optional<std::string_view> pattern) {
    // Strings ignore the pattern.
    if (const auto* text = std::get_if<std::string>(&argument)) {
        return *text;
    }
    const double number = std::get<double>(argument);
    if (pattern) {
        return framework::StringUtils::FixedDecimals(number, Decimals(*pattern));
    }
    // The shortest form that reads back to the same double takes at most 24 characters, so 64 are
    // enough.
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, number);
    return std::string(buffer, written.ptr);
}

} // namespace

std::string FormatText(std::string_view format, const std::vector<FormatArgument>& arguments) {
    std::string text;
    text.reserve(format.size());
    for (std::size_t at = 0; at < format.size(); ++at) {
        const char c = format[at];
        // A doubled brace stands for one literal brace: "{{0}}" gives "{0}" and uses no argument.
        if ((c == '{' || c == '}') && at + 1 < format.size() && format[at + 1] == c) {
            text += c;
            ++at;
            continue;
        }
        // A lone "}" or a "{" that is not closed is copied as plain text.
        const std::size_t close = c == '{' ? format.find('}', at) : std::string_view::npos;
        if (close == std::string_view::npos) {
            text += c;
            continue;
        }
        const std::string_view inner = format.substr(at + 1, close - at - 1);
        const std::size_t colon = inner.find(':');
        // Without a colon, colon is npos and substr takes the whole inner text.
        const std::string_view indexText = inner.substr(0, colon);
        std::size_t index = 0;
        bool isIndex = !indexText.empty();
        for (const char digit : indexText) {
            isIndex = isIndex && digit >= '0' && digit <= '9';
            index = index * 10 + static_cast<std::size_t>(digit - '0');
        }
        // With one argument, "{1}" and "{x}" are both copied unchanged, braces included.
        if (!isIndex || index >= arguments.size()) {
            text.append(format.substr(at, close - at + 1));
        } else {
            const std::optional<std::string_view> pattern =
                colon == std::string_view::npos ? std::nullopt : std::optional(inner.substr(colon + 1));
            text += Write(arguments[index], pattern);
        }
        // Continues after the closing brace, since the loop adds one.
        at = close;
    }
    return text;
}

} // namespace rewards
