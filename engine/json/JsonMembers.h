#pragma once

#include "engine/json/JsonClassRegistry.h"
#include "engine/json/JsonValue.h"

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

/// The saved members of a class, declared once, in the order they are written:
///   static void Describe(engine::JsonMembers<UserModel>& m) {
///       m.Field("CurrentLevelNumber", &UserModel::CurrentLevelNumber)
///        .Property("Value", &Item::Value, &Item::SetValue)
///        .Computed("FailsCount", &UserModel::FailsCount)
///        .Base<Item>();
///   }
/// Writing follows this order and leaves none values out; reading applies the text's members in the
/// text's order, matched by name (exactly, else ignoring case), and ignores names it does not know.
template <typename T>
class JsonMembers {
public:
    /// A data member of T or of one of its bases, written and read in place (lists are appended to,
    /// nested objects and reactive values are filled).
    template <typename C, typename V>
    requires(!std::is_function_v<V> && std::is_base_of_v<C, T>) JsonMembers& Field(std::string name,
                                                                                   V C::*field) {
        m_entries.push_back({std::move(name),
                             [field](const T& object, JsonTextWriter& writer, std::string_view key) {
                                 WriteMember(writer, key, object.*field);
                             },
                             [field](T& object, const JsonNode& node, JsonReadContext& context) {
                                 JsonValue<V>::Read(object.*field, node, context);
                             }});
        return *this;
    }

    /// A property: read through the getter, set through the setter (member functions or callables).
    template <typename Getter, typename Setter>
    JsonMembers& Property(std::string name, Getter getter, Setter setter) {
        using V = std::remove_cvref_t<std::invoke_result_t<Getter, const T&>>;
        m_entries.push_back({std::move(name),
                             [getter](const T& object, JsonTextWriter& writer, std::string_view key) {
                                 WriteMember(writer, key, std::invoke(getter, object));
                             },
                             [getter, setter](T& object, const JsonNode& node, JsonReadContext& context) {
                                 V value = std::invoke(getter, std::as_const(object));
                                 if (JsonValue<V>::Read(value, node, context)) {
                                     std::invoke(setter, object, std::move(value));
                                 }
                             }});
        return *this;
    }

    /// A value computed by a getter: written, never read back.
    template <typename Getter>
    JsonMembers& Computed(std::string name, Getter getter) {
        m_entries.push_back({std::move(name),
                             [getter](const T& object, JsonTextWriter& writer, std::string_view key) {
                                 WriteMember(writer, key, std::invoke(getter, object));
                             },
                             nullptr});
        return *this;
    }

    /// The members a base class declares, in its order, at this point.
    template <JsonDescribed B>
    requires(std::is_base_of_v<B, T> && !std::is_same_v<B, T>) JsonMembers& Base() {
        for (const typename JsonMembers<B>::Entry& entry : JsonMembers<B>::Of().m_entries) {
            typename JsonMembers<T>::Entry adapted{
                entry.name,
                [write = entry.write](const T& object, JsonTextWriter& writer, std::string_view key) {
                    write(static_cast<const B&>(object), writer, key);
                },
                nullptr};
            if (entry.read) {
                adapted.read = [read = entry.read](T& object, const JsonNode& node,
                                                   JsonReadContext& context) {
                    read(static_cast<B&>(object), node, context);
                };
            }
            m_entries.push_back(std::move(adapted));
        }
        return *this;
    }

    /// The declaration of T, made once from T::Describe.
    static const JsonMembers& Of() {
        static const JsonMembers members = [] {
            JsonMembers declared;
            T::Describe(declared);
            return declared;
        }();
        return members;
    }

    void Write(const T& object, JsonTextWriter& writer, std::string_view tag) const {
        writer.BeginObject();
        if (!tag.empty()) {
            writer.Key("$type");
            writer.String(tag);
        }
        for (const Entry& entry : m_entries) {
            entry.write(object, writer, entry.name);
        }
        writer.EndObject();
    }

    void Read(T& object, const JsonNode& node, JsonReadContext& context) const {
        for (const auto& member : node.items()) {
            if (member.key() == "$type") {
                continue;
            }
            const Entry* entry = Find(member.key());
            if (entry == nullptr || !entry->read) {
                continue;
            }
            JsonPathStep step(context, entry->name);
            entry->read(object, member.value(), context);
        }
    }

private:
    template <typename>
    friend class JsonMembers;

    struct Entry {
        std::string name;
        std::function<void(const T&, JsonTextWriter&, std::string_view)> write;
        /// Empty for members that are written only.
        std::function<void(T&, const JsonNode&, JsonReadContext&)> read;
    };

    template <typename V>
    static void WriteMember(JsonTextWriter& writer, std::string_view key, const V& value) {
        if (!JsonValue<V>::IsNone(value)) {
            writer.Key(key);
            JsonValue<V>::Write(value, writer);
        }
    }

    const Entry* Find(std::string_view name) const {
        for (const Entry& entry : m_entries) {
            if (entry.name == name) {
                return &entry;
            }
        }
        for (const Entry& entry : m_entries) {
            if (json_detail::EqualsIgnoringCase(entry.name, name)) {
                return &entry;
            }
        }
        return nullptr;
    }

    std::vector<Entry> m_entries;
};

template <JsonDescribed T>
void WriteJsonObject(const T& object, JsonTextWriter& writer, std::string_view tag) {
    JsonMembers<T>::Of().Write(object, writer, tag);
}

template <JsonDescribed T>
void ReadJsonObject(T& object, const JsonNode& node, JsonReadContext& context) {
    JsonMembers<T>::Of().Read(object, node, context);
}

template <typename T>
JsonSavedClass<T>::JsonSavedClass() {
    static_assert(JsonDescribed<T>,
                  "a saved class declares its members: static void Describe(JsonMembers<T>&)");
    static_assert(std::is_default_constructible_v<T> && !std::is_abstract_v<T>,
                  "a saved class is made with its parameterless constructor");
    JsonClassRegistry::Instance().Add({std::type_index(typeid(T)),
                                       [] { return std::static_pointer_cast<void>(std::make_shared<T>()); },
                                       [](const void* object, JsonTextWriter& writer, std::string_view tag) {
                                           WriteJsonObject(*static_cast<const T*>(object), writer, tag);
                                       },
                                       [](void* object, const JsonNode& node, JsonReadContext& context) {
                                           ReadJsonObject(*static_cast<T*>(object), node, context);
                                       }});
}

} // namespace engine
