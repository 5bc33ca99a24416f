/*
 * Turns a type index into text for messages. A registered type gives the name held in the
 * TypeRegistry, others the demangled C++ name, or the raw one if demangling fails; the other two
 * functions build on that result.
 */
#include "engine/di/TypeName.h"

#include "engine/core/TypeRegistry.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace engine {

std::string TypeName(std::type_index type) {
    if (const TypeInfo* info = TypeRegistry::Instance().Find(type)) {
        return info->Name();
    }
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so std::free has to release it.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::string SimpleTypeName(std::type_index type) {
    const std::string name = TypeName(type);
    // The last qualifier outside template arguments ends the scopes.
    int depth = 0;
    // "a::Box<b::C>" sets start to 3 and yields "Box<b::C>", as the inner "::" sits at depth 1.
    std::size_t start = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '<') {
            ++depth;
        } else if (name[i] == '>') {
            --depth;
        } else if (depth == 0 && name.compare(i, 2, "::") == 0) {
            start = i + 2;
        }
    }
    return name.substr(start);
}

std::string DescribeType(std::type_index type, std::string_view id) {
    std::string text(1, '\'');
    text.append(TypeName(type)).append(1, '\'');
    if (!id.empty()) {
        text.append(" with id '").append(id).append(1, '\'');
    }
    return text;
}

} // namespace engine
