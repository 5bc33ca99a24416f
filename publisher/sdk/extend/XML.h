#pragma once

#include <pugixml.hpp>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zx::extend {

/// Reads XML files of the application package (through the core service) by node path, keeping
/// each parsed file for later reads.
class XML {
public:
    static constexpr std::string_view PATH_SEPARATORS = "/\\";
    /// Elements deeper than this below the top element make a text unreadable.
    static constexpr int MAX_DEPTH = 64;

    /// A parsed file: a document whose one child is the file's top element.
    struct Doc {
        pugi::xml_document xmlDoc;
    };

    /// An element, or one attribute of it, found by a node path; readers convert its value (the
    /// attribute's value, else the element's own text) and give the fallback when it does not fit.
    struct Node {
        pugi::xml_node xmlNode;
        pugi::xml_attribute xmlAttr;

        /// The attribute's value, else the element's own text (entities decoded, CDATA
        /// included) without that of its children.
        std::string asString() const;
        bool asBool(bool fallback = false) const;
        float asFloat(float fallback = 0.0f) const { return Number(fallback); }
        double asDouble(double fallback = 0.0) const { return Number(fallback); }
        int asInt(int fallback = 0) const { return Number(fallback); }
        unsigned int asUInt(unsigned int fallback = 0) const { return Number(fallback); }
        long long asLong(long long fallback = 0) const { return Number(fallback); }
        unsigned long long asULong(unsigned long long fallback = 0) const { return Number(fallback); }
        short asShort(short fallback = 0) const { return Number(fallback); }
        unsigned short asUShort(unsigned short fallback = 0) const { return Number(fallback); }
        unsigned char asByte(unsigned char fallback = 0) const { return Number(fallback); }
        /// "YYYY-MM-DD hh:mm:ss" (or with a 'T'), read as UTC.
        std::optional<std::chrono::sys_seconds> asDateTime() const;
        /// "hh:mm:ss", or whole seconds.
        std::optional<std::chrono::seconds> asTimeSpan() const;

    private:
        template <typename T>
        T Number(T fallback) const;
    };

    /// The document of a well-formed text with one top element; null, with a warning that names
    /// the place and what is wrong, for anything else (also unknown entities and elements nested
    /// deeper than MAX_DEPTH).
    static std::unique_ptr<Doc> Parse(std::string_view text, std::string_view place);

    /// The parsed file at the package path; null for an empty path or an unreadable file.
    const Doc* GetDoc(const std::string& path);
    /// The node at the path below the document ("root/channel/key"); the last part may name an
    /// attribute. Nullopt when a part is not found.
    std::optional<Node> Get(const std::string& path, const std::string& nodePath);

private:
    std::map<std::string, std::unique_ptr<Doc>> docs;
};

} // namespace zx::extend
