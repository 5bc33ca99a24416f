#pragma once

#include <memory>
#include <typeindex>

#include "engine/assets/AssetHandle.h"
#include "engine/core/Handle.h"
#include "engine/di/DiContainer.h"
#include "engine/scene/ObjectTemplate.h"

namespace engine {

class Context;
class DiContainer;

/// Which container injects a new template instance.
enum class InstanceContainer {
    /// The given container (the instance's root installers, if any, are not run).
    Given,
    /// A child container of its own when the root carries component installers, else the given one.
    OwnWhenRootInstalls,
    /// Always a child container of its own (a GameObjectContext on the root holds it).
    Own,
};

/// A new instance of the template whose components are all injected before any Awake. With a container of
/// its own, the root's component installers install into it first; that container lives as long as the
/// instance. The settings' own callbacks run too. Null (logged) when the instance cannot be built.
GameObject* InstantiateTemplate(DiContainer& container, const ObjectTemplate& objectTemplate,
                                InstantiateSettings settings = {},
                                InstanceContainer mode = InstanceContainer::OwnWhenRootInstalls);
GameObject* InstantiateTemplate(DiContainer& container, const ObjectTemplate& objectTemplate,
                                Transform* parent);

/// The root's first component that is (or derives from, or implements) the registered type, pointing at
/// that type; null when there is none.
void* FindRootComponent(GameObject& root, std::type_index type);

/// The template a load gives, for a binding made before it has loaded:
///   container.Bind<Player>().FromComponentInNewTemplate(PendingTemplateOf(load)).AsCached().NonLazy();
/// The caller keeps (and in the end releases) the load; a failed load never makes the binding's object.
PendingTemplate PendingTemplateOf(const AssetHandle<ObjectTemplate>& load);

/// Makes the context's container instantiate templates (FromComponentInNewTemplate and template installers)
/// under the parent; instances go to the active scene's roots once the parent is gone.
void UseTemplatesUnder(Context& context, Transform& defaultParent);

} // namespace engine
