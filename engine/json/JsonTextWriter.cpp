/*
 * Builds indented JSON text by appending to one string, with a stack of open brackets that decides
 * commas, line breaks and indentation. Each value and each key passes through BeginValue before
 * its own text is added, and the after-key flag keeps a member's value on the line of its name.
 * Callers write a key before each member's value and close what they open. Strings and numbers are
 * adjusted where JSON could not hold them, and the last key written tells the log where that
 * happened.
 */
#include "engine/json/JsonTextWriter.h"

#include "engine/log/Log.h"

#include <charconv>
#include <cmath>

namespace engine {

namespace {

/// Length of the well-formed UTF-8 sequence starting at pos, or 0 when it is not one.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // Leads 0xC0 and 0xC1 could only start overlong forms, and those from 0xF5 up would pass
    // U+10FFFF, so they fall through to 0 along with stray continuation bytes.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // Only the second byte has a narrowed range: E0 80 80 is refused as overlong, and ED A0 80
        // because it would be the surrogate U+D800.
        low = lead == 0xE0 ? 0xA0 : 0x80;  // no overlong forms
        high = lead == 0xED ? 0x9F : 0xBF; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF; // nothing past U+10FFFF
    } else {
        return 0;
    }
    // The length test must stay first, since it stops the byte reads from running past the end of
    // a truncated sequence.
    if (pos + length > text.size() || byte(pos + 1) < low || byte(pos + 1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(pos + i) < 0x80 || byte(pos + i) > 0xBF) {
            return 0;
        }
    }
    return length;
}

} // namespace

void JsonTextWriter::BeginValue() {
    // The key has already placed the comma, line break and indentation for this member, so its
    // value only clears the flag.
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (m_levels.empty()) {
        return;
    }
    Level& level = m_levels.back();
    // Only the second and later entries put a comma after the one before, so no trailing comma is
    // ever written.
    if (!level.empty) {
        m_text += ',';
    }
    level.empty = false;
    m_text += '\n';
    Indent(m_levels.size());
}

void JsonTextWriter::Indent(std::size_t depth) {
    m_text.append(depth * 2, ' ');
}

void JsonTextWriter::Open(char bracket, bool isArray) {
    // This runs before the push, so the bracket counts as an entry of the enclosing level and is
    // indented at that level's depth.
    BeginValue();
    m_text += bracket;
    m_levels.push_back({isArray, true});
}

void JsonTextWriter::Close(char bracket) {
    if (m_levels.empty()) {
        Log::Error("JsonTextWriter: closing '" + std::string(1, bracket) + "' with nothing open");
        return;
    }
    // Read before the pop removes the level; the indentation below then uses the outer depth,
    // lining the closer up with the line that opened it.
    const bool empty = m_levels.back().empty;
    m_levels.pop_back();
    if (!empty) {
        m_text += '\n';
        Indent(m_levels.size());
    }
    m_text += bracket;
}

void JsonTextWriter::BeginObject() {
    Open('{', false);
}
void JsonTextWriter::EndObject() {
    Close('}');
}
void JsonTextWriter::BeginArray() {
    Open('[', true);
}
void JsonTextWriter::EndArray() {
    Close(']');
}

void JsonTextWriter::Key(std::string_view name) {
    BeginValue();
    // Set before the name is quoted, so a warning about bad bytes in the name itself already
    // reports this key.
    m_lastKey = name;
    AppendQuoted(name);
    m_text += ": ";
    m_afterKey = true;
}

void JsonTextWriter::Null() {
    BeginValue();
    m_text += "null";
}

void JsonTextWriter::Bool(bool value) {
    BeginValue();
    m_text += value ? "true" : "false";
}

void JsonTextWriter::Int(std::int64_t value) {
    BeginValue();
    // The longest 64-bit integers take 20 characters, sign included, so to_chars cannot run out of
    // room. It adds no terminator, hence the append up to its end pointer.
    char buffer[24];
    m_text.append(buffer, std::to_chars(buffer, buffer + sizeof(buffer), value).ptr);
}

void JsonTextWriter::UInt(std::uint64_t value) {
    BeginValue();
    char buffer[24];
    m_text.append(buffer, std::to_chars(buffer, buffer + sizeof(buffer), value).ptr);
}

template <typename Real>
void JsonTextWriter::WriteReal(Real value) {
    BeginValue();
    // The 0.0 is still written because a key may already be waiting for its value, and leaving it
    // out would break the text.
    if (!std::isfinite(value)) {
        Log::Warning("JsonTextWriter: '" + m_lastKey + "' is not a finite number; written as 0.0");
        m_text += "0.0";
        return;
    }
    // to_chars without a format gives the shortest text that reads back to the same Real.
    char buffer[40];
    const std::string_view shortest(buffer,
                                    std::to_chars(buffer, buffer + sizeof(buffer), value).ptr - buffer);
    const std::size_t exponent = shortest.find('e');
    // Three shapes arise: 1.5 already has a point and is kept, 5 becomes 5.0, and 1e+20 becomes
    // 1.0e+20, with the fraction put in before the exponent.
    if (shortest.find('.') != std::string_view::npos) {
        m_text += shortest;
    } else if (exponent == std::string_view::npos) {
        m_text += shortest;
        m_text += ".0";
    } else {
        m_text += shortest.substr(0, exponent);
        m_text += ".0";
        m_text += shortest.substr(exponent);
    }
}

void JsonTextWriter::Float(float value) {
    WriteReal(value);
}
void JsonTextWriter::Double(double value) {
    WriteReal(value);
}

void JsonTextWriter::String(std::string_view value) {
    BeginValue();
    AppendQuoted(value);
}

void JsonTextWriter::AppendQuoted(std::string_view value) {
    static constexpr char hex[] = "0123456789abcdef";
    bool replaced = false;
    m_text += '"';
    for (std::size_t pos = 0; pos < value.size();) {
        const unsigned char c = static_cast<unsigned char>(value[pos]);
        if (c >= 0x80) {
            const std::size_t length = Utf8SequenceLength(value, pos);
            // Only one byte is skipped, so scanning resumes at the very next one and valid text
            // after a bad byte survives. E2 82 followed by "A" gives two U+FFFD and then the A.
            if (length == 0) {
                m_text += "\xEF\xBF\xBD";
                replaced = true;
                ++pos;
            } else {
                m_text.append(value.substr(pos, length));
                pos += length;
            }
            continue;
        }
        switch (c) {
        case '"':
            m_text += "\\\"";
            break;
        case '\\':
            m_text += "\\\\";
            break;
        case '\n':
            m_text += "\\n";
            break;
        case '\r':
            m_text += "\\r";
            break;
        case '\t':
            m_text += "\\t";
            break;
        case '\b':
            m_text += "\\b";
            break;
        case '\f':
            m_text += "\\f";
            break;
        default:
            if (c < 0x20) {
                m_text += "\\u00";
                m_text += hex[c >> 4];
                m_text += hex[c & 0xF];
            } else {
                m_text += static_cast<char>(c);
            }
        }
        ++pos;
    }
    m_text += '"';
    // Logged once per string, however many bytes were replaced.
    if (replaced) {
        Log::Warning("JsonTextWriter: a string at '" + m_lastKey +
                     "' was not valid UTF-8; bad bytes written as U+FFFD");
    }
}

} // namespace engine
