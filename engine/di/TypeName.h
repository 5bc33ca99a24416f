#pragma once

#include <string>
#include <typeindex>

namespace engine {

/// Readable name of a type for messages: its registered simple name, else the demangled C++ name.
std::string TypeName(std::type_index type);

template <typename T>
std::string TypeName() {
    return TypeName(std::type_index(typeid(T)));
}

} // namespace engine
