#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

/// One value for a text format: a text, a floating-point number (written with 15 significant digits when
/// double, 7 when float) or an integer (every digit).
class FormatArgument {
public:
    enum class Kind { Text, Double, Float, Integer };

    FormatArgument(std::string text) : m_kind(Kind::Text), m_text(std::move(text)) {}
    FormatArgument(const char* text) : m_kind(Kind::Text), m_text(text != nullptr ? text : "") {}
    FormatArgument(std::string_view text) : m_kind(Kind::Text), m_text(text) {}
    FormatArgument(double value) : m_kind(Kind::Double), m_double(value) {}
    FormatArgument(float value) : m_kind(Kind::Float), m_double(value) {}
    template <typename T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
        FormatArgument(T value)
        : m_kind(Kind::Integer), m_integer(static_cast<std::int64_t>(value)) {}

    Kind GetKind() const { return m_kind; }
    /// The value written with a numeric format ("0.00", "F2"); a text ignores the format.
    std::string Write(std::string_view format) const;

private:
    Kind m_kind;
    std::string m_text;
    double m_double = 0.0;
    std::int64_t m_integer = 0;
};

/// A number written by a .NET-style numeric format, culture-free (a point for decimals, a comma between
/// groups of thousands), rounding half away from zero after the value is taken to 15 significant digits
/// (7 for floats), so 1.005 with "0.00" gives "1.01".
///   Custom formats: "0" a digit or zero, "#" a digit when it counts, "." the decimal point, "," between
///   digit places groups thousands and just before the point divides by 1000, "%" multiplies by 100,
///   'text', "text" and \c are literal, anything else is copied, ";" separates the positive, negative and
///   zero sections ("0.00", "00", "#,##0", "0.#", "0%", "+0;-0;zero").
///   Standard formats: F (fixed) and N (grouped) with a decimal count (2 by default), D with a minimum
///   digit count (integers), G with a significant digit count ("F2", "N0", "D3", "G").
///   An empty format is general: 15 (7 for floats) significant digits, no trailing zeros.
/// A minus sign is written only when the written value is not zero.
std::string FormatNumber(double value, std::string_view format);
std::string FormatNumber(float value, std::string_view format);
std::string FormatNumber(std::int64_t value, std::string_view format);
inline std::string FormatNumber(int value, std::string_view format) {
    return FormatNumber(static_cast<std::int64_t>(value), format);
}

/// Fills a composite format: "{0}" takes the first argument, "{1:0.00}" the second by a numeric format,
/// "{0,6}" pads it on the left to six characters ("{0,-6}" on the right). "{{" and "}}" are literal
/// braces. A placeholder naming no argument, or malformed, stays as it is written.
std::string FormatText(std::string_view format, const std::vector<FormatArgument>& arguments);
inline std::string FormatText(std::string_view format, FormatArgument argument) {
    return FormatText(format, std::vector<FormatArgument>{std::move(argument)});
}

} // namespace engine
