/*
 * Shortens numbers for display and edits text by building new strings, so the caller's text is
 * left as it was. The floating-point overload checks its range and hands over to the integer one,
 * which picks the unit. Removing a prefix or a suffix shares one comparison helper.
 */
#include "framework/utils/StringUtils.h"

#include "engine/json/JsonValue.h"
#include "engine/log/Log.h"
#include "engine/text/TextFormat.h"

#include <cctype>
#include <cmath>

namespace framework {

namespace {

// The cast matters: std::isupper is undefined for a negative char, which bytes above 127 can be.
bool IsUpper(char c) {
    return std::isupper(static_cast<unsigned char>(c)) != 0;
}
bool IsLower(char c) {
    return std::islower(static_cast<unsigned char>(c)) != 0;
}

bool EqualText(std::string_view a, std::string_view b, StringComparison comparison) {
    return comparison == StringComparison::Ordinal ? a == b : engine::json_detail::EqualsIgnoringCase(a, b);
}

} // namespace

// The larger unit is tested first: 1500000 gives 1.50M, 1500 gives 1.50K and 999 stays 999. A
// negative value never reaches 1, so it is written in full.
std::string StringUtils::ToFormatedValue(std::int64_t value) {
    const float x = static_cast<float>(value);
    if (x / 1000000.0f >= 1.0f) {
        return engine::FormatText("{0:0.00}M", x / 1000000.0f);
    }
    if (x / 1000.0f >= 1.0f) {
        return engine::FormatText("{0:0.00}K", x / 1000.0f);
    }
    return std::to_string(value);
}

std::string StringUtils::ToFormatedValue(double value) {
    // Casting NaN, an infinity or a value beyond 64 bits to an integer is undefined, so these are
    // stopped here; 9.2e18 lies just under the limit of about 9.22e18.
    if (!std::isfinite(value) || std::fabs(value) >= 9.2e18) {
        engine::Log::Error("StringUtils: ToFormatedValue: " + std::to_string(value) +
                           " is outside the 64-bit integer range");
        return "0";
    }
    return ToFormatedValue(static_cast<std::int64_t>(value));
}

std::string StringUtils::ReplaceSubstr(std::string_view text, std::size_t startIndex, std::size_t endIndex,
                                       std::string_view newString) {
    // Equal indexes are allowed and insert without removing. Replacing 1..3 of "abcd" with "X"
    // gives "aXd".
    if (startIndex > endIndex || endIndex > text.size()) {
        engine::Log::Error("StringUtils: ReplaceSubstr: range " + std::to_string(startIndex) + ".." +
                           std::to_string(endIndex) + " is outside a text of " + std::to_string(text.size()) +
                           " characters");
        return std::string(text);
    }
    std::string result(text.substr(0, startIndex));
    result += newString;
    result += text.substr(endIndex);
    return result;
}

std::string StringUtils::RemoveSuffix(std::string_view text, std::string_view suffix,
                                      StringComparison comparison) {
    // The size test must come first, or the unsigned subtraction would wrap. At most one copy of
    // the suffix is removed.
    if (text.size() >= suffix.size() &&
        EqualText(text.substr(text.size() - suffix.size()), suffix, comparison)) {
        text.remove_suffix(suffix.size());
    }
    return std::string(text);
}

std::string StringUtils::RemovePrefix(std::string_view text, std::string_view prefix,
                                      StringComparison comparison) {
    if (text.size() >= prefix.size() && EqualText(text.substr(0, prefix.size()), prefix, comparison)) {
        text.remove_prefix(prefix.size());
    }
    return std::string(text);
}

std::string StringUtils::PascalToKebabCase(std::string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool startsWord = IsUpper(c) && i + 1 < text.size() && IsLower(text[i + 1]);
        const bool followsLower = IsUpper(c) && i > 0 && IsLower(text[i - 1]);
        if (i > 0 && (startsWord || followsLower)) {
            result += '-';
        }
        result += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    const auto first = result.find_first_not_of(" \t\r\n");
    // Empty or all-blank text ends here, since substr would throw on a start of npos.
    if (first == std::string::npos) {
        return {};
    }
    return result.substr(first, result.find_last_not_of(" \t\r\n") - first + 1);
}

} // namespace framework
