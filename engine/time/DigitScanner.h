#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine {

/// Walks a short date or span text left to right: fixed punctuation and runs of decimal digits.
class DigitScanner {
public:
    explicit DigitScanner(std::string_view text) : m_text(text) {}

    bool AtEnd() const { return m_pos == m_text.size(); }
    bool Peek(char expected) const { return m_pos < m_text.size() && m_text[m_pos] == expected; }
    /// Steps over the character when it is the one expected.
    bool Consume(char expected) {
        if (!Peek(expected)) {
            return false;
        }
        ++m_pos;
        return true;
    }
    /// Reads minDigits to maxDigits digits; false when fewer are there or more follow.
    bool ReadDigits(std::size_t minDigits, std::size_t maxDigits, std::int64_t& value,
                    std::size_t* count = nullptr) {
        const std::size_t start = m_pos;
        value = 0;
        while (m_pos < m_text.size() && m_pos - start < maxDigits && IsDigit(m_text[m_pos])) {
            value = value * 10 + (m_text[m_pos] - '0');
            ++m_pos;
        }
        if (count != nullptr) {
            *count = m_pos - start;
        }
        return m_pos - start >= minDigits && (m_pos == m_text.size() || !IsDigit(m_text[m_pos]));
    }

    /// An optional point with one to seven digits, as 100 ns ticks of a second; false for a bare point.
    bool ReadOptionalFraction(std::int64_t& ticks) {
        ticks = 0;
        if (!Consume('.')) {
            return true;
        }
        std::size_t digits = 0;
        if (!ReadDigits(1, 7, ticks, &digits)) {
            return false;
        }
        for (; digits < 7; ++digits) {
            ticks *= 10;
        }
        return true;
    }

private:
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    std::string_view m_text;
    std::size_t m_pos = 0;
};

} // namespace engine
