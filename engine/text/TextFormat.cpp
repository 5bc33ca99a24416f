/*
 * Writes numbers from .NET-style formats and fills composite texts, working on decimal digit
 * strings instead of binary fractions. A value becomes a Decimal, its sign travels beside it as a
 * flag, and Write sends both to the general, standard or custom writer. Each writer rounds the
 * Decimal first and only then reads digits and decides on the minus sign, so a value that rounds
 * to zero carries no automatic sign. FormatText finds the placeholders and hands each format to
 * its argument, which leads back to FormatNumber.
 */
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace engine {
namespace {

// Significant digits taken from a binary value before formatting; they drop the conversion noise,
// so 0.1f is read as 0.1 and not as 0.100000001.
constexpr int kDoubleDigits = 15;
constexpr int kFloatDigits = 7;

/// A magnitude as decimal digits: 0.d1 d2 d3 ... x 10^exponent, without leading or trailing zeros
/// (no digits at all for zero).
struct Decimal {
    // The point stands before the first digit: 12.5 is "125" with exponent 2, and 0.05 is "5" with
    // exponent -1.
    std::string digits;
    int exponent = 0;

    bool IsZero() const { return digits.empty(); }
};

// Restores the form the other functions rely on. Trailing zeros go without touching the exponent,
// while each leading zero removed lowers it by one: "0050" with exponent 3 becomes "5" with
// exponent 1. All zeros become the empty Decimal, which is what IsZero tests.
void Trim(Decimal& number) {
    while (!number.digits.empty() && number.digits.back() == '0') {
        number.digits.pop_back();
    }
    const std::size_t leading = number.digits.find_first_not_of('0');
    if (leading == std::string::npos) {
        number = Decimal{};
        return;
    }
    number.digits.erase(0, leading);
    number.exponent -= static_cast<int>(leading);
}

Decimal FromFloating(double value, int significant) {
    Decimal number;
    if (!std::isfinite(value) || value == 0.0) {
        return number;
    }
    char buffer[64];
    // Scientific notation gives exactly the wanted number of significant digits: one before the
    // point and the rest after it. For 1.005 with 15 digits the buffer holds
    // "1.00500000000000e+00".
    std::snprintf(buffer, sizeof buffer, "%.*e", significant - 1, std::fabs(value));
    const char* exponent = std::strchr(buffer, 'e');
    for (const char* c = buffer; c < exponent; ++c) {
        // Keeping digits alone skips the decimal point, whichever character the C locale uses for
        // it.
        if (std::isdigit(static_cast<unsigned char>(*c)) != 0) {
            number.digits += *c;
        }
    }
    // printf puts one digit before the point and Decimal puts none, hence the extra one: 1.005 has
    // printed exponent 0 and is stored as "1005" with exponent 1.
    number.exponent = std::atoi(exponent + 1) + 1;
    Trim(number);
    return number;
}

Decimal FromInteger(std::int64_t value) {
    // Negating in unsigned arithmetic also works for the smallest 64-bit value, whose magnitude
    // does not fit in a signed one.
    const std::uint64_t magnitude =
        value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    Decimal number;
    number.digits = std::to_string(magnitude);
    number.exponent = static_cast<int>(number.digits.size());
    Trim(number);
    return number;
}

/// Multiplies by 10 to the power.
void Shift(Decimal& number, int powers) {
    if (!number.IsZero()) {
        number.exponent += powers;
    }
}

/// Rounds half away from zero to that many digits after the point.
void RoundTo(Decimal& number, int decimals) {
    // The number of leading digits that survive. For 1.005 to two decimals it is 1 + 2 = 3, so
    // "100" is kept and the "5" after it decides the rounding. A negative decimals rounds left of
    // the point, which General uses.
    const long keep = static_cast<long>(number.exponent) + decimals;
    if (number.IsZero() || keep >= static_cast<long>(number.digits.size())) {
        return;
    }
    // The first digit lies at least one place below the rounding digit, so the value is under half
    // a unit: 0.04 to no decimals is zero.
    if (keep < 0) {
        number = Decimal{};
        return;
    }
    const bool up = number.digits[static_cast<std::size_t>(keep)] >= '5';
    number.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        // The carry runs left through the nines. If it passes the first digit, a new "1" is put in
        // front and the exponent grows: 9.99 to one decimal goes from "99" to "00" to "100" with
        // exponent 2, which is 10. With no digits kept, 0.6 becomes 1 the same way.
        long at = keep - 1;
        while (at >= 0 && number.digits[static_cast<std::size_t>(at)] == '9') {
            number.digits[static_cast<std::size_t>(at)] = '0';
            --at;
        }
        if (at < 0) {
            number.digits.insert(number.digits.begin(), '1');
            ++number.exponent;
        } else {
            ++number.digits[static_cast<std::size_t>(at)];
        }
    }
    Trim(number);
}

/// The digits before the point ("" below one).
std::string IntegerDigits(const Decimal& number) {
    if (number.exponent <= 0) {
        return {};
    }
    const auto count = static_cast<std::size_t>(number.exponent);
    std::string digits = number.digits.substr(0, std::min(count, number.digits.size()));
    // Trimmed zeros before the point are put back: "12" with exponent 4 gives "1200".
    digits.append(count - digits.size(), '0');
    return digits;
}

/// Exactly count digits after the point.
std::string FractionDigits(const Decimal& number, int count) {
    std::string digits;
    for (int i = 0; i < count; ++i) {
        // Positions before the first digit or past the last one read as zero, so 0.05 ("5",
        // exponent -1) gives "05" for two digits.
        const long at = static_cast<long>(number.exponent) + i;
        digits += at >= 0 && at < static_cast<long>(number.digits.size())
                      ? number.digits[static_cast<std::size_t>(at)]
                      : '0';
    }
    return digits;
}

std::string Grouped(const std::string& digits) {
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        out += digits[i];
        // Counting the digits still to come places the commas from the right: in "1234567" six are
        // left after the "1" and three after the "4", giving "1,234,567".
        const std::size_t left = digits.size() - 1 - i;
        if (left > 0 && left % 3 == 0) {
            out += ',';
        }
    }
    return out;
}

/// A standard format: a letter and an optional count ("F2", "N0", "D3", "G").
struct Standard {
    char letter = 0;
    std::optional<int> count;
};

// Accepts one of four letters in either case, followed by at most two digits. Anything else gives
// nothing, and Write then treats the whole text as a custom format.
std::optional<Standard> ParseStandard(std::string_view format) {
    if (format.empty() || format.size() > 3 || std::isalpha(static_cast<unsigned char>(format[0])) == 0) {
        return std::nullopt;
    }
    Standard standard;
    standard.letter = static_cast<char>(std::toupper(static_cast<unsigned char>(format[0])));
    if (format.size() > 1) {
        int count = 0;
        for (const char c : format.substr(1)) {
            if (std::isdigit(static_cast<unsigned char>(c)) == 0) {
                return std::nullopt;
            }
            count = count * 10 + (c - '0');
        }
        standard.count = count;
    }
    if (std::string_view("FNDG").find(standard.letter) == std::string_view::npos) {
        return std::nullopt;
    }
    return standard;
}

// The sign depends on the rounded number, not on the original value: -0.001 with "F2" is "0.00".
std::string WithSign(bool negative, const Decimal& written, std::string text) {
    return negative && !written.IsZero() ? "-" + text : text;
}

std::string General(Decimal number, bool negative, int precision) {
    // The exponent cancels out inside RoundTo, leaving exactly precision significant digits
    // whatever the size of the number.
    RoundTo(number, precision - number.exponent);
    if (number.IsZero()) {
        return "0";
    }
    // The exponent with one digit before the point. It is read after rounding, which can raise it:
    // 999.9 with "G3" rounds to 1000, so it becomes 3 and the result is "1E+03".
    const int scientific = number.exponent - 1;
    std::string text;
    // Plain notation covers exponents from -4 up to precision - 1: 0.0001 is written as it is,
    // 0.00001 as "1E-05".
    if (scientific >= precision || scientific < -4) {
        text = number.digits.substr(0, 1);
        if (number.digits.size() > 1) {
            text += "." + number.digits.substr(1);
        }
        const int magnitude = std::abs(scientific);
        text += std::string(scientific < 0 ? "E-" : "E+") + (magnitude < 10 ? "0" : "") +
                std::to_string(magnitude);
    } else {
        const std::string integer = IntegerDigits(number);
        text = integer.empty() ? "0" : integer;
        // The digits that lie after the point; zero or less means a whole number, written without
        // a point.
        const int decimals = static_cast<int>(number.digits.size()) - number.exponent;
        if (decimals > 0) {
            text += "." + FractionDigits(number, decimals);
        }
    }
    return WithSign(negative, number, text);
}

std::string WriteStandard(Decimal number, bool negative, const Standard& standard, int precision) {
    if (standard.letter == 'G') {
        return General(std::move(number), negative,
                       standard.count.value_or(0) > 0 ? *standard.count : precision);
    }
    if (standard.letter == 'D') {
        RoundTo(number, 0);
        std::string digits = IntegerDigits(number);
        // At least one digit is written, so zero gives "0". The padding goes in before the sign
        // and the sign does not count towards it: -5 with "D3" is "-005".
        const auto width = static_cast<std::size_t>(std::max(standard.count.value_or(1), 1));
        digits.insert(0, width > digits.size() ? width - digits.size() : 0, '0');
        return WithSign(negative, number, digits);
    }
    const int decimals = standard.count.value_or(2);
    RoundTo(number, decimals);
    std::string integer = IntegerDigits(number);
    // A value below one has no integer digits, yet F and N show a zero before the point.
    if (integer.empty()) {
        integer = "0";
    }
    std::string text = standard.letter == 'N' ? Grouped(integer) : integer;
    if (decimals > 0) {
        text += "." + FractionDigits(number, decimals);
    }
    return WithSign(negative, number, text);
}

/// One piece of a custom format.
struct Token {
    enum class Kind { Zero, Hash, Point, Comma, Percent, Literal };
    Kind kind;
    std::string text;
};

/// The sections of a custom format, split at the semicolons outside quotes.
std::vector<std::string_view> Sections(std::string_view format) {
    std::vector<std::string_view> sections;
    std::size_t start = 0;
    char quote = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (quote != 0) {
            quote = c == quote ? 0 : quote;
        } else if (c == '\\') {
            // A backslash hides the next character, so "\;" does not split. Inside quotes it has
            // no such effect, and only the same quote character ends them, in step with Tokens.
            ++i;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == ';') {
            sections.push_back(format.substr(start, i - start));
            start = i + 1;
        }
    }
    // The last section is added even when empty, so there is at least one and WriteCustom can read
    // the first without a check.
    sections.push_back(format.substr(start));
    return sections;
}

std::vector<Token> Tokens(std::string_view section) {
    std::vector<Token> tokens;
    for (std::size_t i = 0; i < section.size(); ++i) {
        const char c = section[i];
        switch (c) {
        case '0':
            tokens.push_back({Token::Kind::Zero, {}});
            break;
        case '#':
            tokens.push_back({Token::Kind::Hash, {}});
            break;
        case '.':
            tokens.push_back({Token::Kind::Point, {}});
            break;
        case ',':
            tokens.push_back({Token::Kind::Comma, {}});
            break;
        case '%':
            tokens.push_back({Token::Kind::Percent, "%"});
            break;
        case '\\':
            // A backslash at the very end has nothing to escape and is dropped.
            if (i + 1 < section.size()) {
                tokens.push_back({Token::Kind::Literal, std::string(1, section[++i])});
            }
            break;
        case '\'':
        case '"': {
            const std::size_t close = section.find(c, i + 1);
            // An unclosed quote takes the rest of the section as literal text.
            const std::size_t end = close == std::string_view::npos ? section.size() : close;
            tokens.push_back({Token::Kind::Literal, std::string(section.substr(i + 1, end - i - 1))});
            i = end;
            break;
        }
        default:
            tokens.push_back({Token::Kind::Literal, std::string(1, c)});
        }
    }
    return tokens;
}

bool IsPlace(const Token& token) {
    return token.kind == Token::Kind::Zero || token.kind == Token::Kind::Hash;
}

// Works in three steps: pick a section and count what its tokens ask for, scale and round the
// number, then walk the tokens again to mix digits with literals. The counts must be complete
// before rounding, since percent signs, scaling commas and fraction places decide where the number
// is cut.
std::string WriteCustom(Decimal number, bool negative, bool isZero, std::string_view format) {
    const std::vector<std::string_view> sections = Sections(format);
    std::string_view section = sections[0];
    bool withSign = true;
    // A negative section replaces the automatic minus: -5 with "0;(0)" gives "(5)". If it is
    // missing or empty, the first section is used with the sign. The zero section is chosen by the
    // value before rounding, so 0.001 with "0;-0;zero" gives "0".
    if (negative && sections.size() >= 2 && !sections[1].empty()) {
        section = sections[1];
        withSign = false;
    } else if (isZero && sections.size() >= 3 && !sections[2].empty()) {
        section = sections[2];
    }
    const std::vector<Token> tokens = Tokens(section);
    // The index of the first point, or the token count when there is none; the loops below use it
    // as the end of the integer part. Later points are neither counted nor written.
    const auto point =
        static_cast<std::size_t>(std::find_if(tokens.begin(), tokens.end(),
                                              [](const Token& t) { return t.kind == Token::Kind::Point; }) -
                                 tokens.begin());

    // The integer part: its digit places, the first zero place, grouping and scaling commas.
    int places = 0;
    int firstZero = -1;
    int lastPlace = -1;
    bool grouping = false;
    int scaling = 0;
    int percents = 0;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        // Percent signs count on both sides of the point, so this test comes before the integer
        // part is cut off.
        if (tokens[i].kind == Token::Kind::Percent) {
            ++percents;
        }
        if (i >= point) {
            continue;
        }
        if (IsPlace(tokens[i])) {
            if (tokens[i].kind == Token::Kind::Zero && firstZero < 0) {
                firstZero = places;
            }
            ++places;
            lastPlace = static_cast<int>(i);
        }
    }
    for (std::size_t i = 0; i < point && i < tokens.size(); ++i) {
        if (tokens[i].kind != Token::Kind::Comma) {
            continue;
        }
        // A comma between places turns on grouping; one after the last integer place divides by
        // 1000; one before the first place has no effect. With "0,", 1234567 becomes 1234.567 and
        // is written "1235".
        const bool placeBefore =
            lastPlace >= 0 && std::any_of(tokens.begin(), tokens.begin() + static_cast<long>(i), IsPlace);
        const bool placeAfter = static_cast<int>(i) < lastPlace;
        if (placeBefore && placeAfter) {
            grouping = true;
        } else if (placeBefore) {
            ++scaling;
        }
    }
    // The fraction part: how many places, and up to which one zeros are kept.
    int decimals = 0;
    int minimumDecimals = 0;
    for (std::size_t i = point + 1; i < tokens.size(); ++i) {
        if (IsPlace(tokens[i])) {
            ++decimals;
            if (tokens[i].kind == Token::Kind::Zero) {
                // The last "0" fixes how many digits are kept, including those under earlier "#"
                // places: "0.#0" keeps two, "0.0#" keeps one.
                minimumDecimals = decimals;
            }
        }
    }

    // Scaling moves the exponent before rounding, so the rounding applies to the number as shown:
    // 0.256 with "0%" becomes 25.6 and then "26%".
    Shift(number, 2 * percents - 3 * scaling);
    RoundTo(number, decimals);
    std::string integer = IntegerDigits(number);
    // Every place from the first "0" to the point must show a digit, so "0##" asks for three. With
    // only "#" places the minimum is zero and a value below one shows no integer digit.
    const std::size_t minimumInteger = firstZero >= 0 ? static_cast<std::size_t>(places - firstZero) : 0;
    integer.insert(0, minimumInteger > integer.size() ? minimumInteger - integer.size() : 0, '0');
    std::string fraction = FractionDigits(number, decimals);
    // Optional zeros go from the right and stop at the kept places. With "0.#", 1.0 loses its
    // whole fraction and the point with it.
    while (static_cast<int>(fraction.size()) > minimumDecimals && fraction.back() == '0') {
        fraction.pop_back();
    }

    std::string out = withSign && negative && !number.IsZero() ? "-" : "";
    const int count = static_cast<int>(integer.size());
    const auto writeDigit = [&](int at) {
        out += integer[static_cast<std::size_t>(at)];
        // Commas follow the digit's distance from the point, so literals in between do not disturb
        // the groups.
        const int left = count - 1 - at;
        if (grouping && left > 0 && left % 3 == 0) {
            out += ',';
        }
    };
    int place = 0;
    for (std::size_t i = 0; i < point && i < tokens.size(); ++i) {
        const Token& token = tokens[i];
        if (IsPlace(token)) {
            // Digits are matched to places from the right. With fewer digits than places this
            // starts negative and the leading places write nothing; with more, the first place
            // also writes the excess. For 12345 with "00-00" it starts at 1, so "1" is written
            // ahead of "2" and the result is "123-45".
            const int at = count - places + place;
            if (place == 0) {
                for (int excess = 0; excess < at; ++excess) {
                    writeDigit(excess);
                }
            }
            if (at >= 0) {
                writeDigit(at);
            }
            ++place;
        } else if (token.kind != Token::Kind::Comma) {
            out += token.text;
        }
    }
    if (point < tokens.size()) {
        if (!fraction.empty()) {
            out += '.';
        }
        int fractionPlace = 0;
        for (std::size_t i = point + 1; i < tokens.size(); ++i) {
            const Token& token = tokens[i];
            if (IsPlace(token)) {
                // Places whose zeros were removed write nothing, but literals after them still
                // appear.
                if (fractionPlace < static_cast<int>(fraction.size())) {
                    out += fraction[static_cast<std::size_t>(fractionPlace)];
                }
                ++fractionPlace;
            } else if (token.kind != Token::Kind::Comma && token.kind != Token::Kind::Point) {
                out += token.text;
            }
        }
    }
    return out;
}

std::string Write(Decimal number, bool negative, bool isZero, std::string_view format, int precision) {
    // An empty format goes first to the general form; the others try the standard form and then
    // the custom one.
    if (format.empty()) {
        return General(std::move(number), negative, precision);
    }
    if (const std::optional<Standard> standard = ParseStandard(format)) {
        return WriteStandard(std::move(number), negative, *standard, precision);
    }
    return WriteCustom(std::move(number), negative, isZero, format);
}

std::string NotFinite(double value) {
    return std::isnan(value) ? "NaN" : value > 0.0 ? "Infinity" : "-Infinity";
}

} // namespace

std::string FormatNumber(double value, std::string_view format) {
    if (!std::isfinite(value)) {
        return NotFinite(value);
    }
    return Write(FromFloating(value, kDoubleDigits), value < 0.0, value == 0.0, format, kDoubleDigits);
}

std::string FormatNumber(float value, std::string_view format) {
    if (!std::isfinite(value)) {
        return NotFinite(value);
    }
    return Write(FromFloating(value, kFloatDigits), value < 0.0f, value == 0.0f, format, kFloatDigits);
}

std::string FormatNumber(std::int64_t value, std::string_view format) {
    // Nineteen digits hold any 64-bit magnitude here, so the general form neither rounds an
    // integer nor turns to an exponent.
    return Write(FromInteger(value), value < 0, value == 0, format, 19);
}

std::string FormatArgument::Write(std::string_view format) const {
    switch (m_kind) {
    case Kind::Double:
        return FormatNumber(m_double, format);
    case Kind::Float:
        // Goes back to float to pick the overload with seven digits; the value was widened from a
        // float, so nothing is lost.
        return FormatNumber(static_cast<float>(m_double), format);
    case Kind::Integer:
        return FormatNumber(m_integer, format);
    case Kind::Text:
        break;
    }
    return m_text;
}

std::string FormatText(std::string_view format, const std::vector<FormatArgument>& arguments) {
    std::string text;
    text.reserve(format.size());
    for (std::size_t at = 0; at < format.size(); ++at) {
        const char c = format[at];
        // Doubled braces are handled before placeholders, so "{{0}" starts with a literal brace
        // and is not looked up.
        if ((c == '{' || c == '}') && at + 1 < format.size() && format[at + 1] == c) {
            text += c;
            ++at;
            continue;
        }
        const std::size_t close = c == '{' ? format.find('}', at) : std::string_view::npos;
        if (close == std::string_view::npos) {
            text += c;
            continue;
        }
        const std::string_view inner = format.substr(at + 1, close - at - 1);
        // The colon is split off before the comma is sought, so the commas of "{0:#,##0}" stay in
        // the format and are not read as a width.
        const std::size_t colon = inner.find(':');
        const std::string_view head = inner.substr(0, colon);
        const std::size_t comma = head.find(',');
        const std::string_view indexText = head.substr(0, comma);
        std::size_t index = 0;
        bool valid = !indexText.empty();
        for (const char digit : indexText) {
            // Once false, valid stays false, and the index gathered from bad characters is not
            // used.
            valid = valid && std::isdigit(static_cast<unsigned char>(digit)) != 0;
            index = index * 10 + static_cast<std::size_t>(digit - '0');
        }
        int width = 0;
        if (comma != std::string_view::npos) {
            const std::string_view widthText = head.substr(comma + 1);
            const bool left = !widthText.empty() && widthText[0] == '-';
            // A width needs at least one digit after its optional minus, so "{0,}" and "{0,-}" are
            // malformed.
            valid = valid && widthText.size() > (left ? 1u : 0u);
            for (const char digit : widthText.substr(left ? 1 : 0)) {
                valid = valid && std::isdigit(static_cast<unsigned char>(digit)) != 0;
                width = width * 10 + (digit - '0');
            }
            width = left ? -width : width;
        }
        if (!valid || index >= arguments.size()) {
            text.append(format.substr(at, close - at + 1));
        } else {
            std::string written = arguments[index].Write(
                colon == std::string_view::npos ? std::string_view{} : inner.substr(colon + 1));
            const auto pad = static_cast<std::size_t>(std::abs(width));
            if (written.size() < pad) {
                // A positive width pads in front and a negative one behind. Longer text is not
                // cut.
                written.insert(width > 0 ? written.begin() : written.end(), pad - written.size(), ' ');
            }
            text += written;
        }
        // Continues after the closing brace; the inserted text is not scanned, so braces in an
        // argument stay as they are.
        at = close;
    }
    return text;
}

} // namespace engine
