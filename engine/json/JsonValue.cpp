/*
 * Holds the parts of JSON value conversion that need no template: member lookup, range-checked
 * integers, and reading or writing objects whose class is known only at run time. For the last,
 * the class registry supplies the functions that create, read and write a class, while the type
 * registry answers whether it is a kind of the declared type. Objects cross this boundary as void
 * pointers, so each must be the address of the class named beside it. Failures are logged or
 * reported through the read context, and the caller gets null or false.
 */
#include "engine/json/JsonValue.h"

#include "engine/core/TypeRegistry.h"
#include "engine/json/JsonClassRegistry.h"
#include "engine/log/Log.h"

#include <cctype>

namespace engine::json_detail {

namespace {

/// A readable name of a C++ type for messages: its registered full name, else the compiler's.
std::string NameOf(const std::type_info& type) {
    const TypeInfo* info = TypeRegistry::Instance().Find(std::type_index(type));
    return info != nullptr ? info->FullName() : std::string(type.name());
}

} // namespace

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The casts matter because tolower is undefined for negative values, which a plain char
        // can hold for non-ASCII bytes.
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

const JsonNode* FindMember(const JsonNode& object, std::string_view name) {
    // The first match that differs only in case is kept while the search goes on, since an exact
    // name later in the object must win. With "NAME" before "name", asking for "name" returns the
    // second and "Name" the first.
    const JsonNode* caseless = nullptr;
    for (const auto& member : object.items()) {
        if (member.key() == name) {
            return &member.value();
        }
        if (caseless == nullptr && EqualsIgnoringCase(member.key(), name)) {
            caseless = &member.value();
        }
    }
    return caseless;
}

const std::string* TypeTag(const JsonNode& node) {
    if (!node.is_object()) {
        return nullptr;
    }
    // A "$type" that is not a string counts as no tag. The returned pointer refers into the node
    // and lasts only as long as it does.
    const auto it = node.find("$type");
    return it != node.end() && it->is_string() ? &it->get_ref<const std::string&>() : nullptr;
}

bool ReadSigned(const JsonNode& node, std::int64_t& value) {
    // Tested first because is_number_integer is also true for unsigned numbers, and reading
    // 9223372036854775808 as signed would wrap instead of failing.
    if (node.is_number_unsigned()) {
        const std::uint64_t number = node.get<std::uint64_t>();
        value = static_cast<std::int64_t>(number);
        return number <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    }
    if (node.is_number_integer()) {
        value = node.get<std::int64_t>();
        return true;
    }
    if (node.is_number_float()) {
        const double number = node.get<double>();
        // The range test is written so that 2^63 itself, which is not an int64, fails it.
        if (std::trunc(number) == number && number >= -9223372036854775808.0 &&
            number < 9223372036854775808.0) {
            value = static_cast<std::int64_t>(number);
            return true;
        }
    }
    return false;
}

bool ReadUnsigned(const JsonNode& node, std::uint64_t& value) {
    if (node.is_number_unsigned()) {
        value = node.get<std::uint64_t>();
        return true;
    }
    std::int64_t number = 0;
    // Covers signed integers and floats such as 5.0. A negative number fails here and in the float
    // branch below, which remains for whole floats from 2^63 up to, but not including, 2^64.
    if (ReadSigned(node, number) && number >= 0) {
        value = static_cast<std::uint64_t>(number);
        return true;
    }
    if (node.is_number_float()) {
        const double real = node.get<double>();
        if (std::trunc(real) == real && real >= 0.0 && real < 18446744073709551616.0) {
            value = static_cast<std::uint64_t>(real);
            return true;
        }
    }
    return false;
}

void WriteTagged(const void* mostDerived, const std::type_info& runtimeType,
                 const std::type_info& declaredType, JsonTextWriter& writer) {
    const JsonClassRegistry::Entry* entry = JsonClassRegistry::Instance().Find(std::type_index(runtimeType));
    const TypeInfo* type = TypeRegistry::Instance().Find(std::type_index(runtimeType));
    // Both lookups are needed: the entry does the writing and the type gives the tag. Null is
    // written on failure so that a pending key or array element still gets a value.
    if (entry == nullptr || type == nullptr) {
        Log::Error("JSON: " + NameOf(runtimeType) +
                   " is not a saved class (JsonSavedClass and TypeRegistration); " +
                   "an element of it is written as null");
        writer.Null();
        return;
    }
    const TypeInfo* declared = TypeRegistry::Instance().Find(std::type_index(declaredType));
    // This is only logged; the element is still written with its tag.
    if (declared == nullptr || !type->IsA(*declared)) {
        Log::Error("JSON: " + type->FullName() + " is not registered as a kind of " + NameOf(declaredType) +
                   "; its saved element will not read back");
    }
    entry->writeTagged(mostDerived, writer, JsonClassRegistry::TagOf(*type));
}

std::shared_ptr<void> ReadTagged(const std::string& tag, const std::type_info& declaredType,
                                 const JsonNode& node, JsonReadContext& context) {
    const JsonClassRegistry::Entry* entry = JsonClassRegistry::Instance().FindByTag(tag);
    if (entry == nullptr) {
        context.Warn("unknown type tag '" + tag + "'; the value is skipped");
        return nullptr;
    }
    const TypeInfo* type = TypeRegistry::Instance().Find(entry->index);
    const TypeInfo* declared = TypeRegistry::Instance().Find(std::type_index(declaredType));
    // An exact match needs no type check, so it works even when the declared type is not in the
    // type registry.
    const bool same = entry->index == std::type_index(declaredType);
    if (!same && (declared == nullptr || !type->IsA(*declared))) {
        context.Warn("type tag '" + tag + "' names no kind of " + NameOf(declaredType) +
                     "; the value is skipped");
        return nullptr;
    }
    std::shared_ptr<void> object = entry->create();
    entry->read(object.get(), node, context);
    // A base may lie at a different address from the whole object, and the caller casts this void
    // pointer straight to the declared type, so the upcast must happen here. When the classes
    // differ, the check above has already ensured that declared is not null.
    return same ? object : type->Upcast(object, *declared);
}

bool ReadIntoRuntimeClass(void* mostDerived, const std::type_info& runtimeType, const JsonNode& node,
                          JsonReadContext& context) {
    const JsonClassRegistry::Entry* entry = JsonClassRegistry::Instance().Find(std::type_index(runtimeType));
    if (entry == nullptr) {
        context.Warn(NameOf(runtimeType) + " is not a saved class; the value is skipped");
        return false;
    }
    // Filled in place, so every other holder of the same object sees the new values.
    entry->read(mostDerived, node, context);
    return true;
}

} // namespace engine::json_detail
