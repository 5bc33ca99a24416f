/*
 * Joins template instantiation to dependency injection. Components are recorded as they are
 * created and, before they wake, handed either to a context on the instance's own root or to the
 * given container's injection queue. The other functions connect this to bindings: a load becomes
 * a pending template, and a context receives two callbacks, one that builds an instance and
 * returns a component of its root, and one that builds an instance and runs its root installers.
 */
#include "engine/scene/TemplateInjection.h"

#include <vector>

#include "engine/assets/AssetOperation.h"
#include "engine/core/GameObject.h"
#include "engine/di/Context.h"
#include "engine/di/DiContainer.h"
#include "engine/scene/ContainerInjection.h"
#include "engine/scene/GameObjectContext.h"
#include "engine/scene/InstallerBehaviour.h"

namespace engine {

GameObject* InstantiateTemplate(DiContainer& container, const ObjectTemplate& objectTemplate,
                                InstantiateSettings settings, InstanceContainer mode) {
    // Shared by the two callbacks below: the first fills the list while the instance is built, the
    // second reads it once before Awake.
    auto made = std::make_shared<std::vector<Handle<Component>>>();
    // The caller's callback is moved out before its place is taken, then called from the wrapper,
    // so both run for each component.
    ComponentCallback created = std::move(settings.onComponentCreated);
    settings.onComponentCreated = [made, created](Component& component) {
        made->emplace_back(&component);
        if (created) {
            created(component);
        }
    };
    std::function<void(GameObject&)> beforeAwake = std::move(settings.beforeAwake);
    settings.beforeAwake = [&container, made, mode, beforeAwake](GameObject& root) {
        // Under OwnWhenRootInstalls the root alone is asked: with an InstallerBehaviour on it the
        // instance gets its own container, without one it uses the given container.
        const bool own =
            mode == InstanceContainer::Own || (mode == InstanceContainer::OwnWhenRootInstalls &&
                                               root.GetComponent<InstallerBehaviour>() != nullptr);
        if (own) {
            GameObjectContext* context = root.AddComponent<GameObjectContext>();
            if (context != nullptr) {
                context->Install(container, *made);
            }
        } else {
            QueueForInject(container, *made);
        }
        // The caller's hook comes last, after the components have been installed or queued for
        // injection.
        if (beforeAwake) {
            beforeAwake(root);
        }
    };
    return objectTemplate.Instantiate(settings);
}

GameObject* InstantiateTemplate(DiContainer& container, const ObjectTemplate& objectTemplate,
                                Transform* parent) {
    // Leaves the mode at its default, so a root with installers still gets a container of its own.
    InstantiateSettings settings;
    settings.parent = parent;
    return InstantiateTemplate(container, objectTemplate, std::move(settings));
}

void* FindRootComponent(GameObject& root, std::type_index type) {
    // An unregistered type gives null here, which keeps the loop from starting and returns null.
    const TypeInfo* wanted = TypeRegistry::Instance().Find(type);
    for (std::size_t i = 0; wanted != nullptr && i < root.ComponentCount(); ++i) {
        Component& component = root.ComponentAt(i);
        const TypeInfo* actual = TypeRegistry::Instance().Find(std::type_index(typeid(component)));
        if (actual != nullptr && actual->IsA(*wanted)) {
            // Upcast starts from the most derived address, which dynamic_cast to void* supplies,
            // and the result points at the wanted type, so the caller may cast the void* straight
            // to it.
            return actual->Upcast(dynamic_cast<void*>(&component), *wanted);
        }
    }
    return nullptr;
}

PendingTemplate PendingTemplateOf(const AssetHandle<ObjectTemplate>& load) {
    PendingTemplate pending;
    pending.name = load.Operation() != nullptr ? load.Operation()->Key() : std::string("(no load)");
    // Asks the load on each call, so the same closure gives null while loading and the template
    // after success.
    pending.loaded = [load]() -> std::shared_ptr<const ObjectTemplate> {
        return load.Status() == AssetStatus::Succeeded ? load.Result() : nullptr;
    };
    pending.whenLoaded = [load](std::function<void()> ready) {
        // A finished load is settled inside this call: ready runs at once on success, and is
        // dropped on failure.
        if (load.IsDone()) {
            if (load.Status() == AssetStatus::Succeeded) {
                ready();
            }
            return;
        }
        // Completion covers failure too, so the status is checked again before ready runs.
        load.Completed().Add([load, ready = std::move(ready)](const AssetOperationHandle&) {
            if (load.Status() == AssetStatus::Succeeded) {
                ready();
            }
        });
    };
    return pending;
}

void UseTemplatesUnder(Context& context, Transform& defaultParent) {
    // A Handle rather than the reference, because the callbacks stay with the context and may run
    // after the parent is destroyed; Get is then read afresh for each instance.
    const Handle<Transform> parent(&defaultParent);
    context.Container().SetTemplateInstantiator(
        [parent](const std::shared_ptr<const ObjectTemplate>& objectTemplate, std::type_index type,
                 DiContainer& container) -> std::shared_ptr<void> {
            InstantiateSettings settings;
            settings.parent = parent.Get();
            GameObject* root =
                InstantiateTemplate(container, *objectTemplate, settings, InstanceContainer::Own);
            void* component = root != nullptr ? FindRootComponent(*root, type) : nullptr;
            // Only an instance that was built but lacks the component is reported here; a failed
            // build has been logged already.
            if (root != nullptr && component == nullptr) {
                Log::Error("DiContainer '" + container.Name() + "': the template '" + objectTemplate->Name() +
                           "' has no " + TypeName(type) + " on its root");
            }
            // The instance belongs to its scene: the container sees the component but does not own it.
            return component != nullptr ? std::shared_ptr<void>(std::shared_ptr<void>(), component) : nullptr;
        });
    context.SetTemplateInstallerRunner(
        [parent](const std::shared_ptr<const ObjectTemplate>& installerTemplate, DiContainer& container) {
            InstantiateSettings settings;
            settings.parent = parent.Get();
            // The installers' own objects are injected with everything else when installing ends.
            GameObject* root =
                InstantiateTemplate(container, *installerTemplate, settings, InstanceContainer::Given);
            if (root == nullptr) {
                return;
            }
            // The instance was made with Given, so its root installers have not run yet; the loop
            // below runs them on the context's container itself instead of a child, in the order
            // GetComponents lists them.
            const std::vector<InstallerBehaviour*> installers = root->GetComponents<InstallerBehaviour>();
            if (installers.empty()) {
                Log::Error("Context '" + container.Name() + "': the template installer '" +
                           installerTemplate->Name() + "' carries no component installer on its root");
            }
            for (InstallerBehaviour* installer : installers) {
                installer->InstallBindings(container);
            }
        });
}

} // namespace engine
