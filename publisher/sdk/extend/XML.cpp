/*
 * Loads XML assets, refuses text that is not well formed, and reads values out of the cached
 * trees. Get trims its path, takes the document from GetDoc, which parses and caches on first use,
 * and lets Resolve walk down to an element or attribute. Parse runs a strict check on an undecoded
 * tree before it builds the tree that is kept. The Node accessors then convert the text found,
 * giving a fallback or an empty optional when it does not fit.
 */
#include "publisher/sdk/extend/XML.h"

#include "engine/log/Log.h"
#include "publisher/sdk/core/CoreManager.h"
#include "publisher/sdk/extend/Log.h"

#include <charconv>
#include <cstdio>
#include <ctime>

namespace zx::extend {

namespace {

std::string Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    // For two spaces, "ab" and one space, first is 2 and the last match is 3, so 3 - 2 + 1 = 2
    // characters are kept.
    return std::string(text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1));
}

// Takes the name between '&' and ';'. "#65" and "#x41" both give 65; "#6z" fails because the
// number must use up all digits, and zero or a code above the Unicode range is refused.
bool IsCharacterReference(std::string_view name) {
    const bool hex = name.starts_with("#x");
    const std::string_view digits = name.substr(hex ? 2 : 1);
    unsigned long code = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
    return name.starts_with('#') && !digits.empty() && error == std::errc() &&
           end == digits.data() + digits.size() && code >= 1 && code <= 0x10FFFF;
}

/// Whether every '&' of a raw value starts one of the predefined entities or a character
/// reference; the parser passes anything else through unchanged.
bool EntitiesKnown(std::string_view raw) {
    for (std::size_t at = raw.find('&'); at != std::string_view::npos; at = raw.find('&', at + 1)) {
        // The nearest ';' ends the name, so a bare '&' followed by other text yields a name that
        // matches nothing and is refused.
        const std::size_t end = raw.find(';', at);
        if (end == std::string_view::npos) {
            return false;
        }
        const std::string_view name = raw.substr(at + 1, end - at - 1);
        if (name != "lt" && name != "gt" && name != "amp" && name != "quot" && name != "apos" &&
            !IsCharacterReference(name)) {
            return false;
        }
    }
    return true;
}

/// What the parser accepts but a well-formed file may not hold, found in the raw (not decoded)
/// tree: elements nested too deeply and unknown entities.
class RawTreeCheck final : public pugi::xml_tree_walker {
public:
    bool for_each(pugi::xml_node& node) override {
        // The top element has depth 0, so MAX_DEPTH further levels may lie below it. Returning
        // false ends the traversal, which leaves the first problem in place.
        if (node.type() == pugi::node_element && depth() > XML::MAX_DEPTH) {
            problem = "elements nested deeper than " + std::to_string(XML::MAX_DEPTH);
            return false;
        }
        // CDATA is left out because '&' is plain text there.
        bool known = node.type() != pugi::node_pcdata || EntitiesKnown(node.value());
        for (const pugi::xml_attribute attribute : node.attributes()) {
            known = known && EntitiesKnown(attribute.value());
        }
        if (!known) {
            // A text node has no name of its own, so the message names the element around it.
            const pugi::xml_node element = node.type() == pugi::node_element ? node : node.parent();
            problem = "an unknown entity in '" + std::string(element.name()) + "'";
        }
        return known;
    }

    std::string problem;
};

/// Why the text is not one well-formed top element, or empty when it is.
std::string Problem(std::string_view text) {
    // Fragment mode keeps top-level text and extra top elements, so they can be refused here.
    pugi::xml_document raw;
    // Escapes stay undecoded because decoding would hide the difference: "&amp;foo;" would turn
    // into "&foo;" and look like an unknown entity.
    const pugi::xml_parse_result parsed = raw.load_buffer(
        text.data(), text.size(), (pugi::parse_default | pugi::parse_fragment) & ~pugi::parse_escapes,
        pugi::encoding_utf8);
    if (!parsed) {
        return std::string(parsed.description()) + " at offset " + std::to_string(parsed.offset);
    }
    const pugi::xml_node top = raw.first_child();
    // Empty input also ends here, since a null node is not an element. Comments and the XML
    // declaration are not kept by the default parse flags and so do not count as siblings.
    if (top.type() != pugi::node_element || top.next_sibling()) {
        return "not exactly one top element";
    }
    RawTreeCheck check;
    raw.traverse(check);
    return check.problem;
}

// Walks one path segment per call. For root, item, id it enters the child root, then the child
// item, and takes the attribute id if item has no child element of that name.
std::optional<XML::Node> Resolve(pugi::xml_node element, std::string_view nodePath) {
    const std::size_t split = nodePath.find_first_of(XML::PATH_SEPARATORS);
    const std::string name(nodePath.substr(0, split));
    // A child wins over an attribute of the same name, and the first child of that name is final:
    // later siblings are not tried if the rest of the path fails under it.
    if (const pugi::xml_node child = element.child(name.c_str())) {
        return split == std::string_view::npos ? std::optional<XML::Node>(XML::Node{child, {}})
                                               : Resolve(child, nodePath.substr(split + 1));
    }
    const pugi::xml_attribute attribute = element.attribute(name.c_str());
    // Attributes have nothing below them, so one can match only the last segment.
    if (split == std::string_view::npos && attribute) {
        return XML::Node{element, attribute};
    }
    return std::nullopt;
}

} // namespace

std::string XML::Node::asString() const {
    if (xmlAttr) {
        return xmlAttr.value();
    }
    std::string text;
    // Only the element's own text is joined: "a", a nested element holding "x", then "c" gives
    // "ac".
    for (const pugi::xml_node child : xmlNode.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            text += child.value();
        }
    }
    return text;
}

// The whole trimmed text must be a number in range for T; "12px", an empty text or an overflow
// gives the fallback.
template <typename T>
T XML::Node::Number(T fallback) const {
    const std::string text = Trimmed(asString());
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty() ? value : fallback;
}

// Only these spellings count, so "TRUE" or "yes" gives the fallback.
bool XML::Node::asBool(bool fallback) const {
    const std::string text = Trimmed(asString());
    if (text == "true" || text == "True" || text == "1") {
        return true;
    }
    if (text == "false" || text == "False" || text == "0") {
        return false;
    }
    return fallback;
}

std::optional<std::chrono::sys_seconds> XML::Node::asDateTime() const {
    const std::string text = Trimmed(asString());
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    char separator = ' ';
    // Seven conversions include the separator character, so a date without a time is refused.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d", &year, &month, &day, &separator, &hour, &minute,
                    &second) != 7 ||
        (separator != ' ' && separator != 'T')) {
        return std::nullopt;
    }
    // The calendar check refuses dates such as February 30. The digits are taken as they stand,
    // with no time zone shift.
    const std::chrono::year_month_day date{std::chrono::year(year),
                                           std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    if (!date.ok() || hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    return std::chrono::sys_days(date) + std::chrono::hours(hour) + std::chrono::minutes(minute) +
           std::chrono::seconds(second);
}

// Reads "1:30:00" as 5400 seconds and a plain "90" as 90 seconds.
std::optional<std::chrono::seconds> XML::Node::asTimeSpan() const {
    const std::string text = Trimmed(asString());
    int hours = 0, minutes = 0, seconds = 0;
    if (std::sscanf(text.c_str(), "%d:%2d:%2d", &hours, &minutes, &seconds) == 3 && minutes < 60 &&
        seconds < 60) {
        return std::chrono::hours(hours) + std::chrono::minutes(minutes) + std::chrono::seconds(seconds);
    }
    // Here -1 stands for unreadable, and negative numbers are refused with it. "1:75:00" also ends
    // up here and fails at the colon.
    const int whole = Number(-1);
    return whole >= 0 ? std::optional<std::chrono::seconds>(whole) : std::nullopt;
}

std::unique_ptr<XML::Doc> XML::Parse(std::string_view text, std::string_view place) {
    const std::string problem = Problem(text);
    auto doc = std::make_unique<Doc>();
    if (problem.empty()) {
        // The result needs no check because Problem has already parsed the same text. This second
        // parse decodes the entities, so accessors see "&" and not "&amp;".
        doc->xmlDoc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
        return doc;
    }
    engine::Log::Warning(std::string(Log::Pre) + std::string(place) + ": not well-formed XML: " + problem);
    return nullptr;
}

// The returned document belongs to the cache, so callers must not delete it. The trimmed path is
// both the cache key and the asset name.
const XML::Doc* XML::GetDoc(const std::string& path) {
    const std::string key = Trimmed(path);
    if (key.empty()) {
        return nullptr;
    }
    if (const auto cached = docs.find(key); cached != docs.end()) {
        return cached->second.get();
    }
    CoreManager* core = CoreManager::Instance();
    if (core == nullptr) {
        return nullptr;
    }
    Log::Debug("@@@@ Read xml file " + key);
    std::unique_ptr<Doc> doc = Parse(core->getAssetsFileData(key), "XML::GetDoc " + key);
    // Failures are not cached, so the next call for this path reads and warns again.
    if (doc == nullptr) {
        return nullptr;
    }
    return docs.emplace(key, std::move(doc)).first->second.get();
}

// The result is a handle into the cached tree, not a copy, and is usable only while that document
// lives. The path starts with the top element's own name, because the walk begins at the document.
std::optional<XML::Node> XML::Get(const std::string& path, const std::string& nodePath) {
    const Doc* doc = GetDoc(path);
    const std::string trimmed = Trimmed(nodePath);
    return doc != nullptr && !trimmed.empty() ? Resolve(doc->xmlDoc, trimmed) : std::nullopt;
}

} // namespace zx::extend
