#pragma once

#include "engine/json/JsonReadContext.h"
#include "engine/json/JsonTextWriter.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>

namespace engine {

template <typename T>
class JsonMembers;

/// A class that declares its saved members once, in order: static void Describe(engine::JsonMembers<T>&).
template <typename T>
concept JsonDescribed = requires(JsonMembers<T>& members) {
    T::Describe(members);
};

/// A reactive value (Value(), SetValue(v), HasValue()), saved as {"Value": ..., "HasValue": ...}.
template <typename R>
concept ReactiveValueLike = requires(R& value, const R& constValue) {
    { constValue.HasValue() } -> std::convertible_to<bool>;
    constValue.Value();
    value.SetValue(constValue.Value());
};

/// Writes a described object as a JSON object, with "$type" first when a tag is given.
template <JsonDescribed T>
void WriteJsonObject(const T& object, JsonTextWriter& writer, std::string_view tag = {});
/// Applies a JSON object's members to a described object (defined with JsonMembers).
template <JsonDescribed T>
void ReadJsonObject(T& object, const JsonNode& node, JsonReadContext& context);

namespace json_detail {

template <typename>
struct IsOptional : std::false_type {};
template <typename U>
struct IsOptional<std::optional<U>> : std::true_type {};
template <typename>
struct IsSharedPtr : std::false_type {};
template <typename U>
struct IsSharedPtr<std::shared_ptr<U>> : std::true_type {};

template <typename C>
concept StringMap = requires {
    typename C::key_type;
    typename C::mapped_type;
}
&&std::same_as<typename C::key_type, std::string>;

template <typename C>
concept Sequence = !std::same_as<C, std::string> && !StringMap<C> && requires(const C& constContainer) {
    typename C::value_type;
    constContainer.begin();
    constContainer.end();
}
&&(
    requires(C& container, typename C::value_type element) { container.push_back(std::move(element)); } ||
    requires(C & container, typename C::value_type element) { container.insert(std::move(element)); });

template <typename>
inline constexpr bool AlwaysFalse = false;

/// A member of a JSON object by name: the exact name first, else ignoring ASCII case; null when absent.
const JsonNode* FindMember(const JsonNode& object, std::string_view name);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
/// The "$type" text of a JSON object, or null.
const std::string* TypeTag(const JsonNode& node);
/// An integral JSON number (also 5.0) as a 64-bit value; false when the node is not one or out of range.
bool ReadSigned(const JsonNode& node, std::int64_t& value);
bool ReadUnsigned(const JsonNode& node, std::uint64_t& value);

/// Writes an object of a saved class held as one of its bases, with its "$type" tag; null (logged) when
/// the class is not a saved class.
void WriteTagged(const void* mostDerived, const std::type_info& runtimeType,
                 const std::type_info& declaredType, JsonTextWriter& writer);
/// Creates and fills the saved class a tag names, viewed as the declared type; null (logged) when the tag
/// names no saved class of that type.
std::shared_ptr<void> ReadTagged(const std::string& tag, const std::type_info& declaredType,
                                 const JsonNode& node, JsonReadContext& context);
/// Fills an existing object of a saved class by its runtime class; false (logged) when it is not one.
bool ReadIntoRuntimeClass(void* mostDerived, const std::type_info& runtimeType, const JsonNode& node,
                          JsonReadContext& context);

template <std::integral I>
bool ReadInteger(I& value, const JsonNode& node, JsonReadContext& context) {
    if constexpr (std::is_signed_v<I>) {
        std::int64_t read = 0;
        if (ReadSigned(node, read) && read >= std::numeric_limits<I>::min() &&
            read <= std::numeric_limits<I>::max()) {
            value = static_cast<I>(read);
            return true;
        }
    } else {
        std::uint64_t read = 0;
        if (ReadUnsigned(node, read) && read <= std::numeric_limits<I>::max()) {
            value = static_cast<I>(read);
            return true;
        }
    }
    context.WrongType(std::is_signed_v<I> ? "an integer in range" : "a non-negative integer in range", node);
    return false;
}

} // namespace json_detail

/// How one C++ type is written to and read from JSON: numbers, booleans, strings, enums (as their
/// numbers), date-times, time spans, optionals and shared pointers (none when empty), described objects,
/// reactive values, lists and sets (arrays), and maps from strings (objects).
template <typename V>
struct JsonValue {
    /// A none value (an empty optional or pointer) is left out where it is a member.
    static bool IsNone(const V& value) {
        if constexpr (json_detail::IsOptional<V>::value) {
            return !value.has_value();
        } else if constexpr (json_detail::IsSharedPtr<V>::value) {
            return value == nullptr;
        } else {
            return false;
        }
    }

    static void Write(const V& value, JsonTextWriter& writer) {
        if constexpr (std::same_as<V, bool>) {
            writer.Bool(value);
        } else if constexpr (std::is_enum_v<V>) {
            JsonValue<std::underlying_type_t<V>>::Write(static_cast<std::underlying_type_t<V>>(value),
                                                        writer);
        } else if constexpr (std::integral<V>) {
            if constexpr (std::is_signed_v<V>) {
                writer.Int(value);
            } else {
                writer.UInt(value);
            }
        } else if constexpr (std::same_as<V, float>) {
            writer.Float(value);
        } else if constexpr (std::floating_point<V>) {
            writer.Double(static_cast<double>(value));
        } else if constexpr (std::same_as<V, std::string>) {
            writer.String(value);
        } else if constexpr (std::same_as<V, DateTime> || std::same_as<V, TimeSpan>) {
            writer.String(value.ToString());
        } else if constexpr (json_detail::IsOptional<V>::value) {
            if (value) {
                JsonValue<typename V::value_type>::Write(*value, writer);
            } else {
                writer.Null();
            }
        } else if constexpr (json_detail::IsSharedPtr<V>::value) {
            WritePointer(value, writer);
        } else if constexpr (JsonDescribed<V>) {
            WriteJsonObject(value, writer);
        } else if constexpr (ReactiveValueLike<V>) {
            using Inner = std::remove_cvref_t<decltype(value.Value())>;
            writer.BeginObject();
            writer.Key("Value");
            JsonValue<Inner>::Write(value.Value(), writer);
            writer.Key("HasValue");
            writer.Bool(static_cast<bool>(value.HasValue()));
            writer.EndObject();
        } else if constexpr (json_detail::StringMap<V>) {
            writer.BeginObject();
            for (const auto& [key, element] : value) {
                if (!JsonValue<typename V::mapped_type>::IsNone(element)) {
                    writer.Key(key);
                    JsonValue<typename V::mapped_type>::Write(element, writer);
                }
            }
            writer.EndObject();
        } else if constexpr (json_detail::Sequence<V>) {
            using Element = typename V::value_type;
            writer.BeginArray();
            for (const Element& element : value) {
                if (JsonValue<Element>::IsNone(element)) {
                    writer.Null();
                } else {
                    JsonValue<Element>::Write(element, writer);
                }
            }
            writer.EndArray();
        } else {
            static_assert(json_detail::AlwaysFalse<V>,
                          "this type has no JSON form; give it a static Describe");
        }
    }

    /// Applies the node to the value. False, with a message naming the place, when it could not;
    /// the value is then as it was.
    static bool Read(V& value, const JsonNode& node, JsonReadContext& context) {
        if constexpr (std::same_as<V, bool>) {
            if (!node.is_boolean()) {
                context.WrongType("a boolean", node);
                return false;
            }
            value = node.get<bool>();
            return true;
        } else if constexpr (std::is_enum_v<V>) {
            std::underlying_type_t<V> number{};
            if (!json_detail::ReadInteger(number, node, context)) {
                return false;
            }
            value = static_cast<V>(number);
            return true;
        } else if constexpr (std::integral<V>) {
            return json_detail::ReadInteger(value, node, context);
        } else if constexpr (std::floating_point<V>) {
            if (!node.is_number()) {
                context.WrongType("a number", node);
                return false;
            }
            const double number = node.get<double>();
            if (std::isfinite(number) && !std::isfinite(static_cast<V>(number))) {
                context.WrongType("a number in range", node);
                return false;
            }
            value = static_cast<V>(number);
            return true;
        } else if constexpr (std::same_as<V, std::string>) {
            if (!node.is_string()) {
                context.WrongType("a string", node);
                return false;
            }
            value = node.get_ref<const std::string&>();
            return true;
        } else if constexpr (std::same_as<V, DateTime> || std::same_as<V, TimeSpan>) {
            const std::optional<V> parsed =
                node.is_string() ? V::Parse(node.get_ref<const std::string&>()) : std::nullopt;
            if (!parsed) {
                context.WrongType(std::same_as<V, DateTime> ? "a date-time text" : "a time-span text", node);
                return false;
            }
            value = *parsed;
            return true;
        } else if constexpr (json_detail::IsOptional<V>::value) {
            if (node.is_null()) {
                value.reset();
                return true;
            }
            typename V::value_type inner = value.value_or(typename V::value_type{});
            if (!JsonValue<typename V::value_type>::Read(inner, node, context)) {
                return false;
            }
            value = std::move(inner);
            return true;
        } else if constexpr (json_detail::IsSharedPtr<V>::value) {
            return ReadPointer(value, node, context);
        } else if constexpr (JsonDescribed<V>) {
            if (!node.is_object()) {
                context.WrongType("an object", node);
                return false;
            }
            ReadJsonObject(value, node, context);
            return true;
        } else if constexpr (ReactiveValueLike<V>) {
            using Inner = std::remove_cvref_t<decltype(value.Value())>;
            // A bare value is taken too: a save from before the member became reactive.
            const JsonNode* inner = node.is_object() ? json_detail::FindMember(node, "Value") : &node;
            if (inner == nullptr) {
                return true;
            }
            Inner read = value.Value();
            if (!JsonValue<Inner>::Read(read, *inner, context)) {
                return false;
            }
            value.SetValue(std::move(read));
            return true;
        } else if constexpr (json_detail::StringMap<V>) {
            if (!node.is_object()) {
                context.WrongType("an object", node);
                return false;
            }
            for (const auto& member : node.items()) {
                JsonPathStep step(context, member.key());
                typename V::mapped_type element{};
                if (JsonValue<typename V::mapped_type>::Read(element, member.value(), context)) {
                    value.insert_or_assign(member.key(), std::move(element));
                }
            }
            return true;
        } else if constexpr (json_detail::Sequence<V>) {
            return ReadSequence(value, node, context);
        } else {
            static_assert(json_detail::AlwaysFalse<V>,
                          "this type has no JSON form; give it a static Describe");
        }
    }

private:
    /// Whether a pointer's object of exactly the declared class is written by that class's own form;
    /// otherwise (an interface, an abstract or undescribed polymorphic base) only tagged saved classes are.
    template <typename U>
    static constexpr bool HeldDirectly =
        !std::is_abstract_v<U> && (!std::is_polymorphic_v<U> || JsonDescribed<U> || ReactiveValueLike<U>);
    /// Whether a pointer of this declared type may hold a saved subclass that needs a tag; a reactive
    /// value is always written as one, whatever its class.
    template <typename U>
    static constexpr bool MayHoldSubclass = std::is_polymorphic_v<U> && !ReactiveValueLike<U>;

    /// Elements are appended to what the container already holds; an element that cannot be read,
    /// or reads as none, is left out.
    static bool ReadSequence(V& value, const JsonNode& node, JsonReadContext& context) {
        using Element = typename V::value_type;
        if (!node.is_array()) {
            context.WrongType("an array", node);
            return false;
        }
        std::size_t index = 0;
        for (const JsonNode& elementNode : node) {
            JsonPathStep step(context, index++);
            Element element{};
            if (!JsonValue<Element>::Read(element, elementNode, context) ||
                JsonValue<Element>::IsNone(element)) {
                continue;
            }
            if constexpr (requires { value.push_back(std::move(element)); }) {
                value.push_back(std::move(element));
            } else {
                value.insert(std::move(element));
            }
        }
        return true;
    }

    /// The object itself; with a "$type" tag when its class is not the declared one.
    static void WritePointer(const V& value, JsonTextWriter& writer) {
        using U = typename V::element_type;
        if (value == nullptr) {
            writer.Null();
            return;
        }
        if constexpr (MayHoldSubclass<U>) {
            const std::type_info& runtimeType = typeid(*value);
            if (!HeldDirectly<U> || runtimeType != typeid(U)) {
                json_detail::WriteTagged(dynamic_cast<const void*>(value.get()), runtimeType, typeid(U),
                                         writer);
                return;
            }
        }
        if constexpr (HeldDirectly<U>) {
            JsonValue<U>::Write(*value, writer);
        }
    }

    /// A tagged object is made as the tagged class; otherwise the object held is filled, or a new
    /// one of the declared type is made.
    static bool ReadPointer(V& value, const JsonNode& node, JsonReadContext& context) {
        using U = typename V::element_type;
        if (node.is_null()) {
            value.reset();
            return true;
        }
        if constexpr (MayHoldSubclass<U>) {
            if (const std::string* tag = json_detail::TypeTag(node)) {
                std::shared_ptr<void> made = json_detail::ReadTagged(*tag, typeid(U), node, context);
                if (made == nullptr) {
                    return false;
                }
                value = std::static_pointer_cast<U>(made);
                return true;
            }
            if (value != nullptr && typeid(*value) != typeid(U)) {
                return json_detail::ReadIntoRuntimeClass(dynamic_cast<void*>(value.get()), typeid(*value),
                                                         node, context);
            }
        }
        if constexpr (!HeldDirectly<U>) {
            if (!node.is_object()) {
                context.WrongType("an object", node);
            } else {
                context.Warn("no \"$type\" tag says which class to make; the value is skipped");
            }
            return false;
        } else {
            if (value != nullptr) {
                return JsonValue<U>::Read(*value, node, context);
            }
            auto made = std::make_shared<U>();
            if (!JsonValue<U>::Read(*made, node, context)) {
                return false;
            }
            value = std::move(made);
            return true;
        }
    }
};

} // namespace engine
