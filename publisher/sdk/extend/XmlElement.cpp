#include "publisher/sdk/extend/XmlElement.h"

#include "engine/log/Log.h"
#include "publisher/sdk/extend/Log.h"

#include <cctype>
#include <charconv>

namespace zx::extend {

namespace {

/// A recursive-descent reader over the text; every failure records why and where.
class XmlReader {
public:
    explicit XmlReader(std::string_view text) : m_text(text) {}

    std::optional<XmlElement> Document() {
        SkipMisc();
        XmlElement top;
        if (!Element(top, 0)) {
            return std::nullopt;
        }
        SkipMisc();
        if (m_at != m_text.size()) {
            Fail("text after the top element");
            return std::nullopt;
        }
        return top;
    }
    const std::string& Error() const { return m_error; }

private:
    static constexpr int kMaxDepth = 64;

    /// Records the first failure; false, for returning at once.
    bool Fail(const std::string& why) {
        if (m_error.empty()) {
            m_error = why + " at offset " + std::to_string(m_at);
        }
        return false;
    }
    bool Starts(std::string_view prefix) const { return m_text.substr(m_at).starts_with(prefix); }
    void SkipSpace() {
        while (m_at < m_text.size() && std::isspace(static_cast<unsigned char>(m_text[m_at]))) {
            ++m_at;
        }
    }
    bool SkipPast(std::string_view end) {
        const std::size_t found = m_text.find(end, m_at);
        if (found == std::string_view::npos) {
            return false;
        }
        m_at = found + end.size();
        return true;
    }
    /// Declarations, comments, processing instructions and white space between elements.
    void SkipMisc() {
        for (;;) {
            SkipSpace();
            if (Starts("<?")) {
                SkipPast("?>");
            } else if (Starts("<!--")) {
                SkipPast("-->");
            } else if (Starts("<!DOCTYPE")) {
                SkipPast(">");
            } else {
                return;
            }
        }
    }
    std::string Name() {
        const std::size_t start = m_at;
        while (m_at < m_text.size()) {
            const char c = m_text[m_at];
            if (std::isspace(static_cast<unsigned char>(c)) || c == '>' || c == '/' || c == '=' || c == '<') {
                break;
            }
            ++m_at;
        }
        return std::string(m_text.substr(start, m_at - start));
    }
    bool Decode(std::string_view raw, std::string& out) {
        for (std::size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] != '&') {
                out += raw[i];
                continue;
            }
            const std::size_t end = raw.find(';', i);
            if (end == std::string_view::npos) {
                return false;
            }
            const std::string_view entity = raw.substr(i + 1, end - i - 1);
            if (entity == "lt") {
                out += '<';
            } else if (entity == "gt") {
                out += '>';
            } else if (entity == "amp") {
                out += '&';
            } else if (entity == "quot") {
                out += '"';
            } else if (entity == "apos") {
                out += '\'';
            } else if (entity.starts_with('#') && !AppendCodePoint(entity.substr(1), out)) {
                return false;
            } else if (!entity.starts_with('#')) {
                return false;
            }
            i = end;
        }
        return true;
    }
    static bool AppendCodePoint(std::string_view digits, std::string& out) {
        const bool hex = digits.starts_with('x');
        unsigned int code = 0;
        const std::string_view number = hex ? digits.substr(1) : digits;
        const auto [end, error] =
            std::from_chars(number.data(), number.data() + number.size(), code, hex ? 16 : 10);
        if (error != std::errc() || end != number.data() + number.size() || code > 0x10FFFF ||
            number.empty()) {
            return false;
        }
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
        return true;
    }
    bool Attributes(XmlElement& element) {
        for (;;) {
            SkipSpace();
            if (m_at >= m_text.size()) {
                return Fail("an unclosed tag");
            }
            if (Starts("/>") || Starts(">")) {
                return true;
            }
            const std::string key = Name();
            SkipSpace();
            if (key.empty() || !Starts("=")) {
                return Fail("an attribute without a value");
            }
            ++m_at;
            SkipSpace();
            const char quote = m_at < m_text.size() ? m_text[m_at] : '\0';
            if (quote != '"' && quote != '\'') {
                return Fail("an unquoted attribute value");
            }
            const std::size_t end = m_text.find(quote, m_at + 1);
            if (end == std::string_view::npos) {
                return Fail("an unclosed attribute value");
            }
            std::string value;
            if (!Decode(m_text.substr(m_at + 1, end - m_at - 1), value)) {
                return Fail("a bad entity in an attribute");
            }
            element.attributes[key] = std::move(value);
            m_at = end + 1;
        }
    }
    bool Element(XmlElement& element, int depth) {
        if (depth > kMaxDepth) {
            return Fail("elements nested too deeply");
        }
        if (!Starts("<")) {
            return Fail("no element");
        }
        ++m_at;
        element.name = Name();
        if (element.name.empty()) {
            return Fail("an element without a name");
        }
        if (!Attributes(element)) {
            return false;
        }
        if (Starts("/>")) {
            m_at += 2;
            return true;
        }
        ++m_at; // '>'
        return Content(element, depth);
    }
    bool Content(XmlElement& element, int depth) {
        for (;;) {
            if (m_at >= m_text.size()) {
                return Fail("'" + element.name + "' is not closed");
            }
            if (Starts("</")) {
                m_at += 2;
                const std::string closing = Name();
                SkipSpace();
                if (closing != element.name || !Starts(">")) {
                    return Fail("'" + element.name + "' closed as '" + closing + "'");
                }
                ++m_at;
                return true;
            }
            if (Starts("<!--")) {
                if (!SkipPast("-->")) {
                    return Fail("an unclosed comment");
                }
            } else if (Starts("<![CDATA[")) {
                const std::size_t start = m_at + 9;
                if (!SkipPast("]]>")) {
                    return Fail("an unclosed CDATA section");
                }
                element.text += m_text.substr(start, m_at - 3 - start);
            } else if (Starts("<?")) {
                SkipPast("?>");
            } else if (Starts("<")) {
                if (!Element(element.children.emplace_back(), depth + 1)) {
                    return false;
                }
            } else {
                const std::size_t end = std::min(m_text.find('<', m_at), m_text.size());
                if (!Decode(m_text.substr(m_at, end - m_at), element.text)) {
                    return Fail("a bad entity in '" + element.name + "'");
                }
                m_at = end;
            }
        }
    }

    std::string_view m_text;
    std::size_t m_at = 0;
    std::string m_error;
};

} // namespace

const XmlElement* XmlElement::Child(std::string_view childName) const {
    for (const XmlElement& child : children) {
        if (child.name == childName) {
            return &child;
        }
    }
    return nullptr;
}

std::optional<XmlElement> XmlElement::Parse(std::string_view text, std::string_view place) {
    XmlReader reader(text);
    std::optional<XmlElement> top = reader.Document();
    if (!top) {
        engine::Log::Warning(std::string(Log::Pre) + std::string(place) +
                             ": not well-formed XML: " + reader.Error());
    }
    return top;
}

} // namespace zx::extend
