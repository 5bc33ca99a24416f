#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zx::extend {

/// One element of a parsed XML text: its name, attributes, inner text and child elements.
struct XmlElement {
    std::string name;
    std::map<std::string, std::string> attributes;
    /// The element's own text (entities decoded), without that of its children.
    std::string text;
    std::vector<XmlElement> children;

    /// The first child element of that name, or null.
    const XmlElement* Child(std::string_view childName) const;

    /// The document's top element; nullopt (logged with the place) for text that is not
    /// well-formed XML. Declarations, comments and processing instructions are skipped;
    /// CDATA sections are taken as text.
    static std::optional<XmlElement> Parse(std::string_view text, std::string_view place);
};

} // namespace zx::extend
