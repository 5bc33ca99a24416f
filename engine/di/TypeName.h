#pragma once

#include <string>
#include <string_view>
#include <typeindex>

namespace engine {

/// Readable name of a type for messages: its registered simple name, else the demangled C++ name.
std::string TypeName(std::type_index type);

/// The name without its namespaces and enclosing classes ("UIManager" for "ui::UIManager").
std::string SimpleTypeName(std::type_index type);

/// "'Type'" or "'Type' with id 'id'", as error messages name a binding or a signal.
std::string DescribeType(std::type_index type, std::string_view id);

template <typename T>
std::string TypeName() {
    return TypeName(std::type_index(typeid(T)));
}

template <typename T>
std::string SimpleTypeName() {
    return SimpleTypeName(std::type_index(typeid(T)));
}

} // namespace engine
