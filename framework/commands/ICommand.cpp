/*
 * Names a command by its most derived type, using the registered full name if there is one and the
 * plain type name otherwise.
 */
#include "framework/commands/ICommand.h"

#include "engine/core/TypeRegistry.h"
#include "engine/di/TypeName.h"

#include <typeindex>

namespace framework {

std::string ICommand::ToString() const {
    const std::type_index type(typeid(*this));
    if (const engine::TypeInfo* info = engine::TypeRegistry::Instance().Find(type)) {
        return info->FullName();
    }
    return engine::TypeName(type);
}

} // namespace framework
