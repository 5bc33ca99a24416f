#pragma once

#include "engine/json/JsonReadContext.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace engine {

class JsonTextWriter;
class TypeInfo;

/// The closed set of classes that saved texts may name in "$type" tags. A tag resolves only to a
/// class marked here (JsonSavedClass), never to any other type of the process: a saved text is
/// outside input. Names, bases and upcasts come from the TypeRegistry, where each marked class and
/// the bases it is held by must be registered too.
class JsonClassRegistry {
public:
    /// How to make, write and fill one marked class, type-erased.
    struct Entry {
        std::type_index index;
        std::shared_ptr<void> (*create)();
        /// Writes the object as a JSON object whose first member is "$type" with the given tag.
        void (*writeTagged)(const void* object, JsonTextWriter& writer, std::string_view tag);
        void (*read)(void* object, const JsonNode& node, JsonReadContext& context);
    };

    static JsonClassRegistry& Instance();

    void Add(const Entry& entry);
    const Entry* Find(std::type_index index) const;
    /// The marked class a "Full.Type.Name, Module" tag names, or null.
    const Entry* FindByTag(std::string_view tag) const;
    /// "Full.Type.Name, Module" (just the full name when the class has no module).
    static std::string TagOf(const TypeInfo& type);

private:
    JsonClassRegistry() = default;
    std::vector<Entry> m_entries;
};

/// Marks a class as one that saved texts may name:
///   static const engine::JsonSavedClass<CoinsCurrency> savedCoins;
/// next to its TypeRegistration. The class declares its members (see JsonMembers) and has a
/// parameterless constructor.
template <typename T>
class JsonSavedClass {
public:
    JsonSavedClass();
};

} // namespace engine
