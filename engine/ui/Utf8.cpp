/*
 * Decodes UTF-8 in a single pass that accepts any input. SequenceLength reads the lead byte,
 * DecodeUtf8 adds six bits per continuation byte, and IsValid judges the finished value. Every
 * round consumes at least one byte, so the loop ends even on garbage.
 */
#include "engine/ui/Utf8.h"

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

/// Length of the sequence a lead byte starts and the bits it carries; 0 for a stray byte.
int SequenceLength(unsigned char lead, char32_t& bits) {
    if (lead < 0x80) {
        bits = lead;
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        bits = lead & 0x1F;
        return 2;
    }
    if ((lead & 0xF0) == 0xE0) {
        bits = lead & 0x0F;
        return 3;
    }
    if ((lead & 0xF8) == 0xF0) {
        bits = lead & 0x07;
        return 4;
    }
    return 0;
}

bool IsValid(char32_t codePoint, int length) {
    // Smallest code point that needs each length, indexed by length. Anything lower is an overlong
    // form: C0 80 decodes to 0, below the 0x80 required for two bytes.
    static constexpr char32_t kMinimum[5] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    return codePoint >= kMinimum[length] && codePoint <= 0x10FFFF && !surrogate;
}

} // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string result;
    result.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        char32_t codePoint = 0;
        const int length = SequenceLength(static_cast<unsigned char>(text[i]), codePoint);
        // Takes continuation bytes as far as they go, so a cut-off sequence is one replacement.
        int taken = 1;
        bool ok = length > 0;
        for (; ok && taken < length; ++taken) {
            const std::size_t at = i + static_cast<std::size_t>(taken);
            if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            // For C3 A9 the lead leaves 3, and 3 << 6 | 0x29 gives 0xE9.
            codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[at]) & 0x3F);
        }
        if (ok && IsValid(codePoint, length)) {
            result.push_back(codePoint);
            i += static_cast<std::size_t>(length);
        } else {
            result.push_back(kReplacement);
            // The byte that broke the sequence is not consumed: E2 82 41 yields one replacement
            // for two bytes, then 'A'.
            i += static_cast<std::size_t>(taken);
        }
    }
    return result;
}

} // namespace engine
