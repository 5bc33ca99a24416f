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
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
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
