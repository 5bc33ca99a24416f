#pragma once

#include <array>
#include <string>
#include <string_view>

namespace framework {

/// Short money texts with the names of the powers of 1000 ("1.50 k", "2.50 bil"), culture-free.
class GameStrings {
public:
    /// Entry i names 1000 to the power i + 1.
    static const std::array<std::string_view, 101> NUMBERS_NAMES;

    /// Values below 1000 (and negative ones) in the default format (a numeric format: "0", "0.00"); else two
    /// decimals cut (not rounded) in decimal, shortened to four characters, and the power's name.
    static std::string GetMoneyShortVariant(double doubleValue, std::string_view defaultFormat = "0");
    /// As above in single precision, except that the two decimals are rounded.
    static std::string GetMoneyShortVariant(int value, std::string_view defaultFormat = "0");
};

} // namespace framework
