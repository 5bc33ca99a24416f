/*
 * Turns text into a bool, int or float, and gives an empty optional for anything that is not
 * entirely such a value. Each parser trims first; the number parsers then peel off signs and
 * decorations by shrinking a view, rebuild a plain text and give it to std::from_chars, which
 * ignores the locale. Trim returns a view into the caller's text, so that text must outlive the
 * result.
 */
#include "framework/remote/NumberText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace framework {

namespace {

bool IsSpace(char c) {
    // The cast matters: passing a negative char to isspace is undefined behaviour.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

/// Removes a prefix or suffix when present; answers whether it did.
bool StripPrefix(std::string_view& text, std::string_view prefix) {
    if (text.starts_with(prefix)) {
        text.remove_prefix(prefix.size());
        return true;
    }
    return false;
}
bool StripSuffix(std::string_view& text, std::string_view suffix) {
    if (text.ends_with(suffix)) {
        text.remove_suffix(suffix.size());
        return true;
    }
    return false;
}

/// The invariant culture's currency sign.
constexpr std::string_view kCurrency = "\xC2\xA4";

/// Digits with thousands separators only before the decimal point, a decimal point and an exponent.
bool CleanDigits(std::string_view text, std::string& clean) {
    // Appends to clean, so a minus the caller put there stays in front. 1,234.5E+3 becomes
    // 1234.5e+3.
    bool seenPoint = false;
    bool seenExponent = false;
    bool seenDigit = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (std::isdigit(static_cast<unsigned char>(c)) != 0) {
            seenDigit = true;
            clean += c;
        } else if (c == ',' && !seenPoint && !seenExponent && seenDigit) {
            // Groups are not checked for three digits: 1,2,3 reads as 123.
            continue;
        } else if (c == '.' && !seenPoint && !seenExponent) {
            seenPoint = true;
            clean += c;
        } else if ((c == 'e' || c == 'E') && seenDigit && !seenExponent) {
            seenExponent = true;
            clean += 'e';
            // A sign may stand only directly after the exponent letter and is consumed here. An
            // exponent with nothing behind it, as in 1e or 1e+, is refused below.
            if (i + 1 < text.size() && (text[i + 1] == '+' || text[i + 1] == '-')) {
                clean += text[++i];
            }
            if (i + 1 >= text.size()) {
                return false;
            }
        } else {
            return false;
        }
    }
    // A lone point is refused, while .5 and 5. pass.
    return seenDigit;
}

} // namespace

std::string_view NumberText::Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::optional<bool> NumberText::ParseBool(std::string_view text) {
    text = Trim(text);
    if (EqualsIgnoreCase(text, "true")) {
        return true;
    }
    if (EqualsIgnoreCase(text, "false")) {
        return false;
    }
    return std::nullopt;
}

std::optional<int> NumberText::ParseInt(std::string_view text) {
    text = Trim(text);
    const bool negative = StripPrefix(text, "-");
    if (!negative) {
        StripPrefix(text, "+");
    }
    // Without this check +-5 would lose its plus and be read as -5.
    if (text.empty() || text.front() == '+' || text.front() == '-') {
        return std::nullopt;
    }
    // Parsed with the sign so that the smallest integer still fits.
    const std::string signedText = (negative ? "-" : "") + std::string(text);
    int value = 0;
    const auto result = std::from_chars(signedText.data(), signedText.data() + signedText.size(), value);
    // The whole text must be used up: 12a and 3.0 fail here, as does 2147483648, which overflows.
    if (result.ec != std::errc() || result.ptr != signedText.data() + signedText.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<float> NumberText::ParseFloat(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    // Parentheses mean a negative value. The sign step is then skipped, so CleanDigits refuses
    // (-5). With only an opening parenthesis nothing is stripped and the text fails there too.
    if (text.starts_with("(") && StripSuffix(text, ")")) {
        text.remove_prefix(1);
        negative = true;
    }
    text = Trim(text);
    const bool leadingCurrency = StripPrefix(text, kCurrency);
    text = Trim(text);
    if (!negative) {
        negative = StripPrefix(text, "-");
        // A trailing sign is tried only when there is no leading one, so -5- keeps its last minus
        // and is refused.
        if (!negative && !StripPrefix(text, "+")) {
            negative = StripSuffix(text, "-");
            if (!negative) {
                StripSuffix(text, "+");
            }
        }
    }
    text = Trim(text);
    if (!leadingCurrency) {
        // At most one currency sign is removed, a trailing one only if none stood in front.
        StripPrefix(text, kCurrency) || StripSuffix(text, kCurrency);
    }
    text = Trim(text);
    // For (1,234.5) clean ends up as -1234.5.
    std::string clean = negative ? "-" : "";
    if (!CleanDigits(text, clean)) {
        return std::nullopt;
    }
    float value = 0.0f;
    const auto result = std::from_chars(clean.data(), clean.data() + clean.size(), value);
    if (result.ec != std::errc() || result.ptr != clean.data() + clean.size()) {
        return std::nullopt;
    }
    return value;
}

double NumberText::ShortestDouble(float value) {
    std::array<char, 32> buffer{};
    // Without a precision, to_chars writes the fewest digits that identify the float, well within
    // 32 characters.
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    double wide = 0.0;
    std::from_chars(buffer.data(), written.ptr, wide);
    return wide;
}

} // namespace framework
