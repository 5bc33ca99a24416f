#pragma once

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"

#include <memory>
#include <string>
#include <string_view>

namespace framework {

/// A configuration asset of type T from the running engine's built-in resources, or null. A required
/// one that is missing is logged as an error naming the resource.
template <typename T>
std::shared_ptr<T> LoadBuiltInResource(std::string_view name, bool required) {
    engine::Engine* running = engine::Engine::Current();
    engine::AssetDatabase* database =
        running != nullptr ? running->FindSystem<engine::AssetDatabase>() : nullptr;
    auto asset = database != nullptr ? database->LoadResource<T>(name) : nullptr;
    if (!asset && required) {
        engine::Log::Error("Built-in resource '" + std::string(name) + "' is missing" +
                           (database == nullptr ? " (no asset database runs)" : "") +
                           "; the application cannot start without it");
    }
    return asset;
}

} // namespace framework
