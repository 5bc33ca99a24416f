/*
 * Lets a feature module's debug group list itself: injection fetches the modules controller, then
 * hands the group to the console if one is bound.
 */
#include "framework/debug/ModuleDebugShow.h"

#include "engine/core/TypeRegistry.h"
#include "engine/debug/DebugConsole.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "framework/modules/ModulesController.h"

namespace framework {
namespace {

const auto kType =
    engine::TypeRegistration<ModuleDebugShow>("ModuleDebugShow").Interface<engine::IInjectable>();

} // namespace

void ModuleDebugShow::InjectDependencies(engine::DiContainer& container) {
    // Set before the group is listed. It may be null, so entries must check ModulesController()
    // before using it.
    m_modulesController = container.TryResolve<framework::ModulesController>();
    if (auto console = container.TryResolve<engine::DebugConsole>()) {
        Init(*console);
    }
}

void ModuleDebugShow::Init(engine::DebugConsole& console) {
    // Locking the weak pointer yields null for an unowned group, where shared_from_this would
    // throw.
    auto self = weak_from_this().lock();
    if (!self) {
        engine::Log::Error("ModuleDebugShow: Init: the group is not owned by a std::shared_ptr; not listed");
        return;
    }
    console.AddContainer(self);
}

} // namespace framework
