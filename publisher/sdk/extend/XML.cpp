#include "publisher/sdk/extend/XML.h"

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
    return std::string(text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1));
}

std::optional<XML::Node> Resolve(const XmlElement& element, std::string_view nodePath) {
    const std::size_t split = nodePath.find_first_of(XML::PATH_SEPARATORS);
    const std::string_view name = nodePath.substr(0, split);
    if (const XmlElement* child = element.Child(name)) {
        return split == std::string_view::npos ? std::optional<XML::Node>(XML::Node{child, std::nullopt})
                                               : Resolve(*child, nodePath.substr(split + 1));
    }
    const auto attribute = element.attributes.find(std::string(name));
    if (split == std::string_view::npos && attribute != element.attributes.end()) {
        return XML::Node{&element, attribute->second};
    }
    return std::nullopt;
}

} // namespace

template <typename T>
T XML::Node::Number(T fallback) const {
    const std::string text = Trimmed(asString());
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty() ? value : fallback;
}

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
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d", &year, &month, &day, &separator, &hour, &minute,
                    &second) != 7 ||
        (separator != ' ' && separator != 'T')) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date{std::chrono::year(year),
                                           std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    if (!date.ok() || hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    return std::chrono::sys_days(date) + std::chrono::hours(hour) + std::chrono::minutes(minute) +
           std::chrono::seconds(second);
}

std::optional<std::chrono::seconds> XML::Node::asTimeSpan() const {
    const std::string text = Trimmed(asString());
    int hours = 0, minutes = 0, seconds = 0;
    if (std::sscanf(text.c_str(), "%d:%2d:%2d", &hours, &minutes, &seconds) == 3 && minutes < 60 &&
        seconds < 60) {
        return std::chrono::hours(hours) + std::chrono::minutes(minutes) + std::chrono::seconds(seconds);
    }
    const int whole = Number(-1);
    return whole >= 0 ? std::optional<std::chrono::seconds>(whole) : std::nullopt;
}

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
    std::optional<XmlElement> top = XmlElement::Parse(core->getAssetsFileData(key), "XML::GetDoc " + key);
    if (!top) {
        return nullptr;
    }
    auto doc = std::make_unique<Doc>();
    doc->xmlDoc.children.push_back(std::move(*top));
    return docs.emplace(key, std::move(doc)).first->second.get();
}

std::optional<XML::Node> XML::Get(const std::string& path, const std::string& nodePath) {
    const Doc* doc = GetDoc(path);
    const std::string trimmed = Trimmed(nodePath);
    return doc != nullptr && !trimmed.empty() ? Resolve(doc->xmlDoc, trimmed) : std::nullopt;
}

} // namespace zx::extend
