#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace rewards {

/// One value for a text format: a text as it is, or a number.
using FormatArgument = std::variant<std::string, double>;

/// Fills the placeholders of a designer's text format: "{0}" takes the first value, "{1}" the second.
/// A number is written with the decimals of its placeholder's pattern ("{0:0.00}" two, "{0:0}" none),
/// and with its shortest decimals ("100", "2.5") without one. "{{" and "}}" are literal braces; a
/// placeholder without a value stays as it is.
std::string FormatText(std::string_view format, const std::vector<FormatArgument>& arguments);
inline std::string FormatText(std::string_view format, FormatArgument argument) {
    return FormatText(format, std::vector<FormatArgument>{std::move(argument)});
}

} // namespace rewards
