#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace framework {

/// How RemovePrefix and RemoveSuffix compare.
enum class StringComparison { Ordinal, OrdinalIgnoreCase };

/// Text helpers; every number format is culture-free (a point as decimal separator), written by
/// engine::FormatNumber and engine::FormatText.
class StringUtils {
public:
    /// "1.50M" from a million up, "1.50K" from a thousand up, else the plain integer.
    static std::string ToFormatedValue(std::int64_t value);
    static std::string ToFormatedValue(int value) {
        return ToFormatedValue(static_cast<std::int64_t>(value));
    }
    /// Truncated toward zero first.
    static std::string ToFormatedValue(double value);

    /// Replaces the characters [startIndex, endIndex) with newString; bad indexes are logged and the
    /// text is returned unchanged.
    static std::string ReplaceSubstr(std::string_view text, std::size_t startIndex, std::size_t endIndex,
                                     std::string_view newString);
    static std::string RemoveSuffix(std::string_view text, std::string_view suffix,
                                    StringComparison comparison = StringComparison::Ordinal);
    static std::string RemovePrefix(std::string_view text, std::string_view prefix,
                                    StringComparison comparison = StringComparison::Ordinal);
    /// "HelloWorldUI" gives "hello-world-ui": a hyphen before each capital that starts a word or follows
    /// a lower-case letter, except at the start.
    static std::string PascalToKebabCase(std::string_view text);
};

} // namespace framework
