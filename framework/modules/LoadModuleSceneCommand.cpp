/*
 * Fills a module's container from the objects under its roots. ExtraBindingsFromSceneObjects binds
 * animator state behaviours first, then collects the module parts, sorts them by GetClassOrder,
 * lets each install its bindings and queues them for injection in the same order, with the
 * Registrator bound last. The container receives these objects through pointers that own nothing,
 * so they must outlive its use of them.
 */
#include "framework/modules/LoadModuleSceneCommand.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/di/IInjectable.h"
#include "engine/di/TypeName.h"
#include "engine/log/Log.h"
#include "framework/modules/DependedUiBase.h"
#include "framework/modules/Module.h"
#include "framework/modules/ModuleViewBase.h"
#include "framework/modules/Registrator.h"

#include <algorithm>
#include <limits>

namespace framework {
namespace {

/// A non-owning view of a part or behaviour as its registered runtime class: its owner keeps it.
template <typename T>
std::shared_ptr<void> Unowned(T& object) {
    // Aliasing an empty shared_ptr gives a pointer with no control block, so dropping the last
    // copy deletes nothing. The dynamic_cast to void* yields the address of the most derived
    // object, which matches the TypeInfo that callers look up through typeid.
    return std::shared_ptr<void>(std::shared_ptr<void>(), dynamic_cast<void*>(&object));
}

void BindBehaviours(engine::DiContainer& container, const engine::AnimatorStateMachine& machine) {
    for (engine::StateMachineBehaviour* behaviour : machine.Behaviours()) {
        const engine::TypeInfo* type = engine::TypeRegistry::Instance().Find(typeid(*behaviour));
        if (type == nullptr) {
            engine::Log::Error("LoadModuleSceneCommand: the state behaviour '" +
                               engine::TypeName(typeid(*behaviour)) + "' is not registered; it is not bound");
            continue;
        }
        container.BindInterfacesAndSelfToInstance(*type, Unowned(*behaviour));
        // Behaviours take their services from the scene's container like its components do.
        if (auto* injectable = dynamic_cast<engine::IInjectable*>(behaviour)) {
            container.QueueForInject(
                std::shared_ptr<engine::IInjectable>(std::shared_ptr<engine::IInjectable>(), injectable));
        }
    }
}

/// A graph whose controller is still loading gets its machine later: its behaviours are bound then, before
/// the machine first runs.
void BindStateBehaviours(engine::DiContainer& container, const std::vector<engine::GameObject*>& roots) {
    for (engine::GameObject* root : roots) {
        for (engine::Animator* animator : root->GetComponentsInChildren<engine::Animator>(true)) {
            if (const engine::AnimatorStateMachine* machine = animator->StateMachine()) {
                BindBehaviours(container, *machine);
                continue;
            }
            // One-shot handler: it removes itself by the id kept in shared storage, which is
            // filled in once Add returns. The container is held weakly because the animator's
            // event may outlast it; if it is gone, the new machine's behaviours are not bound.
            auto handler = std::make_shared<engine::EventHandlerId>(0);
            *handler =
                animator->StateMachineCreated.Add([animator, handler, weak = container.weak_from_this()](
                                                      engine::AnimatorStateMachine& machine) {
                    animator->StateMachineCreated.Remove(*handler);
                    if (const std::shared_ptr<engine::DiContainer> alive = weak.lock()) {
                        BindBehaviours(*alive, machine);
                    }
                });
        }
    }
}

} // namespace

// Tests run from module to view to UI and the first match wins. The typeid checks demand a real
// subclass: a class derived from Module gives 1, while a bare Module object falls through to the
// error and sorts last.
int LoadModuleSceneCommand::GetClassOrder(const BaseModule& part) {
    const std::type_info& type = typeid(part);
    if (dynamic_cast<const Module*>(&part) != nullptr && type != typeid(Module)) {
        return 1;
    }
    if (dynamic_cast<const ModuleViewBase*>(&part) != nullptr && type != typeid(ModuleViewBase)) {
        return 2;
    }
    if (dynamic_cast<const DependedUiBase*>(&part) != nullptr) {
        return 3;
    }
    const engine::TypeInfo* info = engine::TypeRegistry::Instance().Find(type);
    engine::Log::Error("Unknown base type for " +
                       (info != nullptr ? info->FullName() : engine::TypeName(type)));
    return std::numeric_limits<int>::max();
}

// Parts of equal order compare false both ways, as a strict ordering requires. Each call computes
// both orders again, so an unknown class is logged on every comparison.
bool LoadModuleSceneCommand::ModulesSorter(const BaseModule* a, const BaseModule* b) {
    return GetClassOrder(*a) < GetClassOrder(*b);
}

void LoadModuleSceneCommand::ExtraBindingsFromSceneObjects(engine::DiContainer& container,
                                                           const std::vector<engine::GameObject*>& roots) {
    BindStateBehaviours(container, roots);
    std::vector<BaseModule*> parts;
    for (engine::GameObject* root : roots) {
        for (BaseModule* part : root->GetComponentsInChildren<BaseModule>(true)) {
            parts.push_back(part);
        }
    }
    // Each part's order is computed once, so an unknown class is reported once.
    std::vector<std::pair<int, BaseModule*>> ordered;
    for (BaseModule* part : parts) {
        ordered.emplace_back(GetClassOrder(*part), part);
    }
    // Stability keeps parts of the same kind in the order they were found: orders 3, 1, 2, 1
    // become 1, 1, 2, 3 with the two modules unswapped.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    const std::shared_ptr<engine::DiContainer> shared = container.shared_from_this();
    for (const auto& [order, part] : ordered) {
        part->InstallBindings(shared);
    }
    // The parts are injected (and so initialised) in the same order once the container has installed.
    for (const auto& [order, part] : ordered) {
        // The void pointer must hold the BaseModule address itself, since static_pointer_cast
        // turns it back without adjustment. The most derived address that Unowned takes could be
        // wrong here.
        container.QueueForInject(std::static_pointer_cast<BaseModule>(
            std::shared_ptr<void>(std::shared_ptr<void>(), static_cast<void*>(part))));
    }
    Registrator::Bind(container);
}

} // namespace framework
