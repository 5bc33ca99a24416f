/*
 * Trims whitespace, takes off a leading plus and parses the rest with std::from_chars.
 */
#include "techart/geometry/StringExtentions.h"

#include <charconv>

namespace techart {

std::optional<int> StringExtentions::ToInt(std::string_view str) {
    const auto first = str.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    str = str.substr(first, str.find_last_not_of(" \t\r\n") - first + 1);
    // from_chars takes a minus but no plus. The inner test refuses a lone "+" and "+-5".
    if (str.front() == '+') {
        str.remove_prefix(1);
        if (str.empty() || str.front() == '-') {
            return std::nullopt;
        }
    }
    int value = 0;
    const auto [end, error] = std::from_chars(str.data(), str.data() + str.size(), value);
    // Parsing must reach the end, or "12a" would pass as 12.
    if (error != std::errc() || end != str.data() + str.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace techart
