/*
 * Picks a reader for a field at compile time from its C++ type, and checks the JSON against that
 * type at run time. Lists call back into ReadFieldValue for each element, and classes without a
 * branch of their own go to the field registry, so nested data is read by recursion. The
 * FieldReadContext travels through all of it: it takes the failure messages, carries the position
 * within the data and resolves ids to live objects. A false result means the caller should not
 * count on the value having been filled.
 */
#pragma once

#include <cmath>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetReference.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/json/JsonText.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/math/Rotation.h"
#include "engine/scene/EnumNames.h"
#include "engine/scene/FieldReadContext.h"
#include "engine/scene/FieldRegistry.h"

namespace engine {

// Forward declarations are enough until ReadHandle is instantiated. Code that reads a component
// handle needs the full definitions, because the base class test and the dynamic_cast work on
// complete types.
class Component;
class GameObject;

/// How scene and template files spell field values, by the field's C++ type:
///   bool, integers, floats, std::string      JSON booleans, integers, numbers, strings
///   enums                                     a registered name ("Run") or the integer value
///   glm::vec2/3/4                             [x, y(, z(, w))]
///   glm::quat                                 [x, y, z] Euler degrees, or [x, y, z, w] components
///   engine::Color                             "#RRGGBB", "#RRGGBBAA", [r, g, b] or [r, g, b, a]
///   std::vector<T>                            an array of T
///   Handle<GameObject>, Handle<T component>   {"$ref": "local id"} or null
///   AssetReference and its kinds              {"$asset": "address or 32-hex id"}, a plain key, or null
///   AnimationCurve                            [[time, value(, in, out)], ...] or
///                                             {"keys": [...], "preWrapMode": "Loop", "postWrapMode": ...}
///   Gradient                                  {"mode": "Blend", "colorKeys": [{"color", "time"}],
///                                              "alphaKeys": [{"alpha", "time"}]}
///   other classes                             an object of the fields registered for them
template <typename T>
bool ReadFieldValue(const nlohmann::json& json, T& value, FieldReadContext& context);

// These three write value only once their whole input has been read, so the previous value stands
// when they return false.
bool ReadCurveValue(const nlohmann::json& json, AnimationCurve& value, FieldReadContext& context);
bool ReadGradientValue(const nlohmann::json& json, Gradient& value, FieldReadContext& context);
bool ReadColorValue(const nlohmann::json& json, Color& value, FieldReadContext& context);
/// The numbers of an array of exactly count numbers (count 0: any of min..max).
bool ReadNumbers(const nlohmann::json& json, std::size_t minCount, std::size_t maxCount,
                 std::vector<float>& out, FieldReadContext& context);
/// The id of {"$ref": "id"}; false (reported) for anything else.
bool ReadReferenceId(const nlohmann::json& json, std::string& id, FieldReadContext& context);
/// The key of {"$asset": "key"} or "key"; false (reported) for anything else.
bool ReadAssetKey(const nlohmann::json& json, std::string& key, FieldReadContext& context);

namespace detail {

// The traits below answer false for a type unless a partial specialisation matches it, which lets
// ReadFieldValue ask about any T without a compile error.
template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <typename T>
struct IsHandle : std::false_type {};
template <typename T>
struct IsHandle<Handle<T>> : std::true_type {
    using Target = T;
};

template <typename T>
struct IsGlmVec : std::false_type {};
// Matches float vectors only, because the components arrive through ReadNumbers as floats. A
// vector of ints or doubles does not match and ends up in the registered class branch. A
// quaternion is a different glm template and has its own branch.
template <glm::length_t L, glm::qualifier Q>
struct IsGlmVec<glm::vec<L, float, Q>> : std::true_type {
    static constexpr std::size_t kLength = L;
};

// Takes JSON integers only: 2.0 is stored as a floating point number and is refused even though
// its value is whole. The range is checked before the cast, so a value is never wrapped to fit.
template <typename T>
bool ReadInteger(const nlohmann::json& json, T& value, FieldReadContext& context) {
    if (!json.is_number_integer()) {
        return context.Fail("must be an integer, not " + JsonExcerpt(json));
    }
    // Unsigned values are compared as 64-bit unsigned, since reading 9223372036854775808 as signed
    // would turn it negative. For a std::uint8_t field, 300 fails against the maximum of 255 in
    // the first case, and a negative number such as -1 fails in_range in the second.
    const bool fits =
        json.is_number_unsigned()
            ? json.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<T>::max())
            : std::in_range<T>(json.get<std::int64_t>());
    if (!fits) {
        return context.Fail(JsonExcerpt(json) + " is out of range");
    }
    value = json.is_number_unsigned() ? static_cast<T>(json.get<std::uint64_t>())
                                      : static_cast<T>(json.get<std::int64_t>());
    return true;
}

// A string must match a registered name. An integer must fit the underlying type and then must not
// be one that EnumNames reports as unnamed.
template <typename E>
bool ReadEnum(const nlohmann::json& json, E& value, FieldReadContext& context) {
    if (json.is_string()) {
        const E* named = EnumNames<E>::Find(json.get<std::string>());
        if (named == nullptr) {
            return context.Fail(JsonExcerpt(json) + " is not one of: " + EnumNames<E>::List());
        }
        value = *named;
        return true;
    }
    // Reading into the underlying type first keeps the later cast exact: with an 8-bit unsigned
    // enum, 300 is reported as out of range instead of becoming 44 and perhaps matching a name.
    std::underlying_type_t<E> raw{};
    if (!ReadInteger(json, raw, context)) {
        return false;
    }
    if (EnumNames<E>::IsUnnamed(static_cast<E>(raw))) {
        return context.Fail(JsonExcerpt(json) + " is not a value of: " + EnumNames<E>::List());
    }
    value = static_cast<E>(raw);
    return true;
}

// Null clears the handle and counts as success. Otherwise the id is resolved through the context,
// by a different call for game objects than for components, and the handle changes only if that
// succeeds.
template <typename T>
bool ReadHandle(const nlohmann::json& json, Handle<T>& value, FieldReadContext& context) {
    if (json.is_null()) {
        value.Reset();
        return true;
    }
    std::string id;
    if (!ReadReferenceId(json, id, context)) {
        return false;
    }
    if constexpr (std::is_same_v<T, GameObject>) {
        // Starts as null, so a resolver that succeeds without setting it yields a handle made from
        // a null pointer.
        GameObject* object = nullptr;
        if (!context.ResolveObject(id, object)) {
            return false;
        }
        value = Handle<GameObject>(object);
    } else {
        static_assert(std::is_base_of_v<Component, T>, "references point at game objects or components");
        // The lookup by id works with run-time type information, so T has to be in the type
        // registry before any reference to it can be read.
        const TypeInfo* type = TypeRegistry::Instance().Find<T>();
        if (type == nullptr) {
            return context.Fail("the referenced component type is not registered");
        }
        Component* component = nullptr;
        if (!context.ResolveComponent(id, *type, component)) {
            return false;
        }
        // The resolver hands back the base class pointer; the cast recovers T and gives null for a
        // component that is not a T.
        value = Handle<T>(dynamic_cast<T*>(component));
    }
    return true;
}

// Reads into a separate list and replaces value only when every element was read. For a list of
// ints, [1, "x", 3] fails at index 1, still checks index 2, and leaves the old list as it was.
template <typename T>
bool ReadList(const nlohmann::json& json, std::vector<T>& value, FieldReadContext& context) {
    if (!json.is_array()) {
        return context.Fail("must be an array, not " + JsonExcerpt(json));
    }
    std::vector<T> items(json.size());
    bool read = true;
    for (std::size_t index = 0; index < json.size(); ++index) {
        FieldScope scope(context, std::to_string(index));
        // Read into a plain element first: a list of bools hands out proxies, not references.
        T item{};
        // The call stands left of && so that it runs even after an earlier element has failed;
        // swapping the operands would skip the remaining elements.
        read = ReadFieldValue(json[index], item, context) && read;
        items[index] = std::move(item);
    }
    if (read) {
        value = std::move(items);
    }
    return read;
}

} // namespace detail

template <typename T>
bool ReadFieldValue(const nlohmann::json& json, T& value, FieldReadContext& context) {
    // bool is an integral type too, so it has to be tested before the integer branch, which would
    // refuse true and false.
    if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) {
            return context.Fail("must be true or false, not " + JsonExcerpt(json));
        }
        value = json.get<bool>();
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        return detail::ReadInteger(json, value, context);
    } else if constexpr (std::is_floating_point_v<T>) {
        // Integers count as numbers, so a float field accepts 3 as well as 3.0.
        if (!json.is_number()) {
            return context.Fail("must be a number, not " + JsonExcerpt(json));
        }
        value = json.get<T>();
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) {
            return context.Fail("must be a string, not " + JsonExcerpt(json));
        }
        value = json.get<std::string>();
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        return detail::ReadEnum(json, value, context);
    } else if constexpr (detail::IsGlmVec<T>::value) {
        // The same length is given as minimum and maximum, so a vec3 takes exactly three numbers.
        constexpr std::size_t length = detail::IsGlmVec<T>::kLength;
        std::vector<float> numbers;
        if (!ReadNumbers(json, length, length, numbers, context)) {
            return false;
        }
        for (std::size_t i = 0; i < length; ++i) {
            value[static_cast<glm::length_t>(i)] = numbers[i];
        }
        return true;
    } else if constexpr (std::is_same_v<T, glm::quat>) {
        std::vector<float> numbers;
        if (!ReadNumbers(json, 3, 4, numbers, context)) {
            return false;
        }
        if (numbers.size() == 3) {
            value = Euler(numbers[0], numbers[1], numbers[2]);
            return true;
        }
        // The file puts w last while this constructor takes it first: [0, 0, 0, 1] becomes w = 1
        // with x, y and z zero, the identity rotation.
        const glm::quat components(numbers[3], numbers[0], numbers[1], numbers[2]);
        // Four numbers need not have unit length, as they are normalized below: [0, 0, 0, 2] gives
        // the identity. A length near zero has no direction to keep and is refused.
        if (glm::length(components) < 1e-6f) {
            return context.Fail("a rotation cannot be the zero quaternion");
        }
        value = glm::normalize(components);
        return true;
    } else if constexpr (std::is_same_v<T, Color>) {
        return ReadColorValue(json, value, context);
    } else if constexpr (std::is_same_v<T, AnimationCurve>) {
        return ReadCurveValue(json, value, context);
    } else if constexpr (std::is_same_v<T, Gradient>) {
        return ReadGradientValue(json, value, context);
    } else if constexpr (detail::IsHandle<T>::value) {
        return detail::ReadHandle(json, value, context);
    } else if constexpr (std::is_base_of_v<AssetReference, T>) {
        if (json.is_null()) {
            value = T();
            return true;
        }
        std::string key;
        // The key is checked only if one was read, and the reference is built only if both steps
        // succeed, so a refused key leaves value unchanged.
        if (!ReadAssetKey(json, key, context) || !context.CheckAssetKey(key)) {
            return false;
        }
        value = T(key, context.Database());
        return true;
    } else if constexpr (detail::IsVector<T>::value) {
        return detail::ReadList(json, value, context);
    } else {
        // Depends on T, so it fires only when a field of an unsupported type, such as a raw
        // pointer, is instantiated.
        static_assert(std::is_class_v<T>, "this field type has no file form");
        // The address loses its type here, so typeid(T) must name exactly the type value has.
        return FieldRegistry::Instance().ReadRecord(typeid(T), &value, json, context);
    }
}

} // namespace engine
