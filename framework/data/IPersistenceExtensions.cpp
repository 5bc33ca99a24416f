/*
 * Derives the key for a holder's text from its type. Load and save commands both ask here, so they
 * agree on the key.
 */
#include "framework/data/IPersistenceExtensions.h"

#include "engine/core/TypeRegistry.h"
#include "engine/di/TypeName.h"
#include "engine/log/Log.h"
#include "framework/data/IPersistence.h"

#include <typeindex>

namespace framework {

std::string IPersistenceExtensions::GetDefaultSaveKey(const IPersistence& persistence) {
    // IPersistence is polymorphic, so typeid on the reference gives the runtime class, not the
    // interface.
    const std::type_index type(typeid(persistence));
    if (const engine::TypeInfo* info = engine::TypeRegistry::Instance().Find(type)) {
        return info->FullName();
    }
    std::string fallback = engine::TypeName(type);
    engine::Log::Error("IPersistenceExtensions::GetDefaultSaveKey: '" + fallback +
                       "' is not in the type registry; its text is kept under that name");
    return fallback;
}

} // namespace framework
