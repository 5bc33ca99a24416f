/*
 * Connects object templates to the asset interface. A template is read from JSON, an instance is
 * built from it and wrapped in a TemplateInstance, and that wrapper is what later calls take back
 * to destroy the object or look up one of its components. The wrapper holds only a Handle to the
 * root, so it can outlive the object. Failures come back as an empty AssetObject, with the reason
 * in the error string when instantiating.
 */
#include "engine/scene/TemplateAssetLoader.h"

#include "engine/scene/JsonAssetRead.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/TemplateInstance.h"

namespace engine {
namespace {

const auto instanceType =
    TypeRegistration<TemplateInstance>("TemplateInstance").FullName("Engine.TemplateInstance");

/// The parent an InstantiateParameters names; false for a parent of another kind.
bool ParentOf(const std::any& parent, Transform*& transform) {
    // Cleared first, so an empty parent returns true with a null transform: having no parent is a
    // valid request, and only an unrecognised kind is refused.
    transform = nullptr;
    if (!parent.has_value()) {
        return true;
    }
    // any_cast matches the exact stored type, so a const Transform* or a pointer to a derived
    // class matches none of these branches and ends in false.
    if (const auto* raw = std::any_cast<Transform*>(&parent)) {
        transform = *raw;
    } else if (const auto* object = std::any_cast<GameObject*>(&parent)) {
        transform = *object != nullptr ? &(*object)->GetTransform() : nullptr;
    } else if (const auto* handle = std::any_cast<Handle<Transform>>(&parent)) {
        transform = handle->Get();
    } else if (const auto* objectHandle = std::any_cast<Handle<GameObject>>(&parent)) {
        transform = *objectHandle ? &(*objectHandle)->GetTransform() : nullptr;
    } else {
        return false;
    }
    return true;
}

/// A component of a live object as an asset object of the wanted type, kept only as long as the
/// component's lifetime token is held (read it as a Handle across frames).
AssetObject LiveComponent(Component& component, const TypeInfo& wanted) {
    // typeid on the reference gives the component's dynamic type, so a component whose own class
    // is not registered is passed over even when one of its bases is.
    const TypeInfo* type = TypeRegistry::Instance().Find(std::type_index(typeid(component)));
    if (type == nullptr || !type->IsA(wanted)) {
        return {};
    }
    // dynamic_cast to void* gives the address of the most derived object, the one that matches the
    // dynamic type found above; the Component base may sit at another offset inside it.
    void* asWanted = type->Upcast(dynamic_cast<void*>(&component), wanted);
    const std::shared_ptr<void> lifetime = component.Lifetime().lock();
    // The aliasing constructor shares the lifetime token's count while pointing at the wanted
    // type; an expired token gives an empty result.
    return asWanted != nullptr && lifetime != nullptr
               ? AssetObject{std::shared_ptr<void>(lifetime, asWanted), &wanted}
               : AssetObject{};
}

} // namespace

AssetObject TemplateAssetLoader::Load(AssetReadContext& context) {
    return ReadJsonAsset<ObjectTemplate>(context);
}

AssetObject TemplateAssetLoader::Instantiate(const AssetObject& templateAsset,
                                             const InstantiateParameters& parameters, std::string& error) {
    const auto objectTemplate = templateAsset.As<ObjectTemplate>();
    InstantiateSettings settings;
    if (objectTemplate == nullptr || !ParentOf(parameters.parent, settings.parent)) {
        error = objectTemplate == nullptr
                    ? "not an object template"
                    : "the parent must be a Transform or a GameObject (or a Handle of either)";
        return {};
    }
    settings.worldPositionStays = parameters.keepWorldPlacement;
    settings.position = parameters.position;
    settings.rotation = parameters.rotation;
    GameObject* root = objectTemplate->Instantiate(settings);
    if (root == nullptr) {
        error = "the instance of '" + objectTemplate->Name() + "' could not be built";
        return {};
    }
    return AssetObject::From(std::make_shared<TemplateInstance>(TemplateInstance{root}));
}

void TemplateAssetLoader::ReleaseInstance(const AssetObject& instance) {
    if (const auto made = instance.As<TemplateInstance>()) {
        Object::Destroy(made->root.Get());
    }
}

AssetObject TemplateAssetLoader::FindComponent(const AssetObject& object, const TypeInfo& component) const {
    // A template is answered here in full: a missing prototype gives an empty result and does not
    // fall through to the instance search.
    if (const auto objectTemplate = object.As<ObjectTemplate>()) {
        std::shared_ptr<void> prototype = objectTemplate->FindRootPrototype(component);
        return prototype != nullptr ? AssetObject{std::move(prototype), &component} : AssetObject{};
    }
    const auto instance = object.As<TemplateInstance>();
    GameObject* root = instance != nullptr ? instance->root.Get() : nullptr;
    // A null root, from another kind of asset or a destroyed instance, ends the loop before its
    // first step.
    for (std::size_t i = 0; root != nullptr && i < root->ComponentCount(); ++i) {
        if (AssetObject found = LiveComponent(root->ComponentAt(i), component); found.IsValid()) {
            return found;
        }
    }
    return {};
}

} // namespace engine
