#pragma once

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetReference.h"
#include "engine/log/Log.h"

namespace engine {

/// A reference to a template whose root carries a TComponent: loads and instances give that component.
/// The template's loader finds it (AssetLoader::FindComponent), which the scene's template loader provides.
template <typename TComponent>
class ComponentReference : public AssetReference {
public:
    using AssetReference::AssetReference;

    /// The own load; its result is the template's TComponent.
    AssetHandle<TComponent> LoadAssetAsync() {
        const TypeInfo* component = ComponentType("ComponentReference::LoadAssetAsync");
        if (component == nullptr) {
            return {};
        }
        return AssetHandle<TComponent>(
            StartOwnLoad("ComponentReference::LoadAssetAsync",
                         [component](AssetDatabase& database, const std::string& key) {
                             return database.LoadComponentAsync(key, *component);
                         }));
    }

    /// A new instance at the position and rotation under the parent; its result is the instance's TComponent.
    AssetHandle<TComponent> InstantiateAsync(glm::vec3 position, glm::quat rotation, std::any parent = {}) {
        return Instantiate({position, rotation, std::move(parent), false});
    }
    /// A new instance under the parent, keeping its world placement or not.
    AssetHandle<TComponent> InstantiateAsync(std::any parent, bool keepWorldPlacement) {
        return Instantiate({{}, {}, std::move(parent), keepWorldPlacement});
    }

    /// True when the object is a template (or instance) of this reference that carries a TComponent.
    bool ValidateAsset(const AssetObject& object) const {
        AssetDatabase* database = Usable("ComponentReference::ValidateAsset");
        const TypeInfo* component = TypeRegistry::Instance().Find<TComponent>();
        return database != nullptr && component != nullptr &&
               database->FindComponent(RuntimeKey(), object, *component).IsValid();
    }
    /// Paths are never valid: assets are found through the catalog only.
    bool ValidateAsset(std::string_view) const { return false; }

    /// Destroys the instance the handle gives and releases the handle.
    static void ReleaseInstance(AssetHandle<TComponent>& instance) { instance.Release(); }

private:
    const TypeInfo* ComponentType(std::string_view caller) const {
        const TypeInfo* component = TypeRegistry::Instance().Find<TComponent>();
        if (component == nullptr) {
            Log::Error(std::string(caller) + ": the component type of '" + RuntimeKey() +
                       "' is not registered");
        }
        return component;
    }

    AssetHandle<TComponent> Instantiate(InstantiateParameters parameters) {
        const TypeInfo* component = ComponentType("ComponentReference::InstantiateAsync");
        AssetDatabase* database =
            component != nullptr ? Usable("ComponentReference::InstantiateAsync") : nullptr;
        if (database == nullptr) {
            return {};
        }
        return AssetHandle<TComponent>(
            database->InstantiateComponentAsync(RuntimeKey(), *component, std::move(parameters)));
    }
};

} // namespace engine
