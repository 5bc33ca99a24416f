/*
 * Turns money amounts into short texts such as "2.30 k": it finds the power of 1000, builds a
 * mantissa with two decimals, shortens it and appends the start of the power's name. The double
 * overload works on the value's decimal digits and cuts them; the int overload divides floats and
 * lets the formatter round. Both finish in ShortenMantissa and WithName, and both hand amounts
 * below 1000 to the formatter with the caller's format.
 */
#include "framework/utils/GameStrings.h"

#include "engine/log/Log.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace framework {

// Position 0 stands for 1000 and position 100 for 1000 to the power 101, that is 1e303. Inserting
// or removing a name shifts the later ones, and a list shorter than the declared size would still
// compile, with empty names at the end.
const std::array<std::string_view, 101> GameStrings::NUMBERS_NAMES = {"k",
                                                                      "m",
                                                                      "billion",
                                                                      "trillion",
                                                                      "quadrillion",
                                                                      "quintillion",
                                                                      "sextillion",
                                                                      "septillion",
                                                                      "octillion",
                                                                      "nonillion",
                                                                      "decillion",
                                                                      "undecillion",
                                                                      "dodecillion",
                                                                      "tredecillion",
                                                                      "quattuordecillion",
                                                                      "quindecillion",
                                                                      "sexdecillion",
                                                                      "septemdecillion",
                                                                      "octodecillion",
                                                                      "novemdecillion",
                                                                      "vigintillion",
                                                                      "unvigintillion",
                                                                      "duovigintillion",
                                                                      "trevigintillion",
                                                                      "quattuorvigintillion",
                                                                      "quinvigintillion",
                                                                      "sexvigintillion",
                                                                      "septenvigintillion",
                                                                      "octovigintillion",
                                                                      "novemvigintillion",
                                                                      "trigintillion",
                                                                      "untrigintillion",
                                                                      "duotrigintillion",
                                                                      "trestrigintillion",
                                                                      "quattuortrigintillion",
                                                                      "quintrigintillion",
                                                                      "sextrigintillion",
                                                                      "septentrigintillion",
                                                                      "octotrigintillion",
                                                                      "novemtrigintillion",
                                                                      "quadragintillion",
                                                                      "unquadragintillion",
                                                                      "duoquadragintillion",
                                                                      "trequadragintillion",
                                                                      "quattuorquadragintillion",
                                                                      "quinquadragintillion",
                                                                      "sexquadragintillion",
                                                                      "septenquadragintillion",
                                                                      "octoquadragintillion",
                                                                      "novemquadragintillion",
                                                                      "quinquagintillion",
                                                                      "unquinquagintillion",
                                                                      "duoquinquagintillion",
                                                                      "trequinquagintillion",
                                                                      "quattuorquinquagintillion",
                                                                      "quinquinquagintillion",
                                                                      "sexquinquagintillion",
                                                                      "septenquinquagintillion",
                                                                      "octoquinquagintillion",
                                                                      "novemquinquagintillion",
                                                                      "sexagintillion",
                                                                      "unsexagintillion",
                                                                      "duosexagintillion",
                                                                      "tresexagintillion",
                                                                      "quattuorsexagintillion",
                                                                      "quinsexagintillion",
                                                                      "sexsexagintillion",
                                                                      "septensexagintillion",
                                                                      "octosexagintillion",
                                                                      "novemsexagintillion",
                                                                      "septuagintillion",
                                                                      "unseptuagintillion",
                                                                      "duoseptuagintillion",
                                                                      "treseptuagintillion",
                                                                      "quattuorseptuagintillion",
                                                                      "quinseptuagintillion",
                                                                      "sexseptuagintillion",
                                                                      "septenseptuagintillion",
                                                                      "octoseptuagintillion",
                                                                      "novemseptuagintillion",
                                                                      "octogintillion",
                                                                      "unoctogintillion",
                                                                      "duooctogintillion",
                                                                      "treoctogintillion",
                                                                      "quattuoroctogintillion",
                                                                      "quinoctogintillion",
                                                                      "sexoctogintillion",
                                                                      "septoctogintillion",
                                                                      "octooctogintillion",
                                                                      "novemoctogintillion",
                                                                      "nonagintillion",
                                                                      "unnonagintillion",
                                                                      "duononagintillion",
                                                                      "trenonagintillion",
                                                                      "quattuornonagintillion",
                                                                      "quinnonagintillion",
                                                                      "sexnonagintillion",
                                                                      "septennonagintillion",
                                                                      "octononagintillion",
                                                                      "novemnonagintillion",
                                                                      "centillion"};

namespace {

/// Keeps at most four characters of a text with a separator (three without), then trims separators.
std::string ShortenMantissa(std::string text) {
    // The separator counts among the four characters, so "12.34" becomes "12.3" and "123.45"
    // becomes "123.". The min keeps resize from growing a shorter text, which would append null
    // characters.
    text.resize(std::min(text.size(), text.find_first_of(".,") != std::string::npos ? std::size_t{4} : 3));
    const auto first = text.find_first_not_of(".,");
    if (first == std::string::npos) {
        return {};
    }
    // The cut can leave a separator last, as in "123.", which becomes "123" here. Zeros are not
    // trimmed, so "2.30" keeps its final digit.
    return text.substr(first, text.find_last_not_of(".,") - first + 1);
}

std::string WithName(const std::string& mantissa, int power) {
    // Power 1 is the table's first entry, so power must lie between 1 and the table's size; both
    // callers establish that range first. substr stops at the end of a shorter name, so "billion"
    // gives "bil" while "k" stays "k".
    const std::string_view name = GameStrings::NUMBERS_NAMES[static_cast<std::size_t>(power - 1)];
    return mantissa + " " + std::string(name.substr(0, 3));
}

/// The power of 1000 below the value (>= 1000), from its decimal exponent, so no logarithm rounds it.
int PowerOf1000(int decimalExponent) {
    // Integer division groups the exponents in threes: 3, 4 and 5 give 1, while 6 gives 2.
    return decimalExponent / 3;
}

} // namespace

// Reads the value's own decimal digits instead of scaling it. 12345678 is written as
// 1.2345678e+07, so the exponent is 7, the power 2 and the integer part two digits long; the
// mantissa 12.34 is shortened to 12.3 and the result is "12.3 m".
std::string GameStrings::GetMoneyShortVariant(double doubleValue, std::string_view defaultFormat) {
    // The negated comparison is also true for NaN, which would slip past the test against 1000.
    // Infinity is stopped by isfinite, since its text has no exponent to parse. What remains is at
    // least 1000, so the code below can rely on an exponent of 3 or more.
    if (!(std::fabs(doubleValue) >= std::numeric_limits<float>::denorm_min()) || doubleValue < 1000.0 ||
        !std::isfinite(doubleValue)) {
        return engine::FormatNumber(doubleValue, defaultFormat);
    }
    // The shortest decimal digits that read back as this double: the cut below works on them, so 2300
    // stays 2.30 instead of becoming 2.29 through 2.2999... in binary.
    char buffer[64];
    // Scientific form gives a finite value an 'e', where the parsing below splits the text. The
    // longest such text for a double has 24 characters, so the buffer cannot run out.
    const auto written =
        std::to_chars(buffer, buffer + sizeof(buffer), doubleValue, std::chars_format::scientific);
    const std::string_view scientific(buffer, written.ptr);
    const auto exponentAt = scientific.find('e');
    int exponent = 0;
    // from_chars accepts a minus sign but no plus, so a plus is stepped over: 2300 is written as
    // 2.3e+03, and parsing starts at "03" and gives 3.
    std::from_chars(scientific.data() + exponentAt + (scientific[exponentAt + 1] == '+' ? 2 : 1),
                    scientific.data() + scientific.size(), exponent);
    // Collects the digits without the point, so that it can be placed anew after the integer part:
    // 2.3 becomes "23".
    std::string digits;
    for (const char c : scientific.substr(0, exponentAt)) {
        if (c != '.') {
            digits += c;
        }
    }
    const int power = PowerOf1000(exponent);
    // The table ends at power 101, so values from 1e306 up have no name and use the default
    // format. Leaving here also keeps the index in WithName inside the table.
    if (power > static_cast<int>(NUMBERS_NAMES.size())) {
        return engine::FormatNumber(doubleValue, defaultFormat);
    }
    // One to three digits stand before the point: with power 1, exponents 3, 4 and 5 give 1, 2 and
    // 3.
    const std::size_t integerDigits = static_cast<std::size_t>(exponent - 3 * power + 1);
    // Makes room for exactly two decimals, by padding or by cutting: 2300 has "23" and is padded
    // to "230", while 2999.9 has "29999" and is cut to "299".
    digits.resize(integerDigits + 2, '0');
    const std::string mantissa = digits.substr(0, integerDigits) + "." + digits.substr(integerDigits);
    return WithName(ShortenMantissa(mantissa), power);
}

std::string GameStrings::GetMoneyShortVariant(int value, std::string_view defaultFormat) {
    const float single = static_cast<float>(value);
    // Testing the int also sends negatives to the formatter, and it ensures that the loop below
    // runs at least once, so WithName never gets power 0.
    if (value < 1000) {
        return engine::FormatNumber(single, defaultFormat);
    }
    int power = 0;
    float scaled = single;
    // This loop only serves to count. The largest int, 2147483647, takes three divisions, so power
    // stays between 1 and 3.
    while (scaled >= 1000.0f) {
        scaled /= 1000.0f;
        ++power;
    }
    // Dividing the original once, instead of using the value scaled in steps, avoids adding up a
    // rounding from each division. The largest int becomes 2.15 and then "2.15 bil".
    return WithName(
        ShortenMantissa(engine::FormatNumber(single / std::pow(1000.0f, static_cast<float>(power)), "0.00")),
        power);
}

} // namespace framework
