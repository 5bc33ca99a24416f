#pragma once

#include "publisher/sdk/extend/XmlElement.h"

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

    /// A parsed file: a document node whose one child is the file's top element.
    struct Doc {
        XmlElement xmlDoc;
    };

    /// An element, or one attribute of it, found by a node path; readers convert its value (the
    /// attribute's value, else the element's text) and give the fallback when it does not fit.
    struct Node {
        const XmlElement* xmlNode = nullptr;
        std::optional<std::string> xmlAttr;

        std::string asString() const { return xmlAttr ? *xmlAttr : xmlNode->text; }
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

    /// The parsed file at the package path; null for an empty path or an unreadable file.
    const Doc* GetDoc(const std::string& path);
    /// The node at the path below the document ("root/channel/key"); the last part may name an
    /// attribute. Nullopt when a part is not found.
    std::optional<Node> Get(const std::string& path, const std::string& nodePath);

private:
    std::map<std::string, std::unique_ptr<Doc>> docs;
};

} // namespace zx::extend
