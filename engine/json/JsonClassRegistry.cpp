/*
 * Keeps the list of classes that "$type" tags may name and looks them up by type or by tag.
 * Entries hold only the type index and functions; the names a tag is compared with are fetched
 * from the TypeRegistry on each lookup.
 */
#include "engine/json/JsonClassRegistry.h"

#include "engine/core/TypeRegistry.h"

namespace engine {

namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace

JsonClassRegistry& JsonClassRegistry::Instance() {
    // Built on first use, so static JsonSavedClass objects can register whatever the
    // initialization order.
    static JsonClassRegistry registry;
    return registry;
}

void JsonClassRegistry::Add(const Entry& entry) {
    // The first entry for a type stays; repeats are ignored.
    if (Find(entry.index) == nullptr) {
        m_entries.push_back(entry);
    }
}

const JsonClassRegistry::Entry* JsonClassRegistry::Find(std::type_index index) const {
    for (const Entry& entry : m_entries) {
        if (entry.index == index) {
            return &entry;
        }
    }
    return nullptr;
}

const JsonClassRegistry::Entry* JsonClassRegistry::FindByTag(std::string_view tag) const {
    const std::size_t comma = tag.find(',');
    const std::string_view fullName = Trim(tag.substr(0, comma));
    // "Game.Coins, Core" splits into "Game.Coins" and "Core". A tag without a comma matches only a
    // class whose module name is empty.
    const std::string_view module =
        comma == std::string_view::npos ? std::string_view() : Trim(tag.substr(comma + 1));
    for (const Entry& entry : m_entries) {
        const TypeInfo* type = TypeRegistry::Instance().Find(entry.index);
        if (type != nullptr && type->FullName() == fullName && type->ModuleName() == module) {
            return &entry;
        }
    }
    return nullptr;
}

std::string JsonClassRegistry::TagOf(const TypeInfo& type) {
    return type.ModuleName().empty() ? type.FullName() : type.FullName() + ", " + type.ModuleName();
}

} // namespace engine
