/*
 * Gives module views their dependency injection and their type information, registered with
 * BaseModule as the base.
 */
#include "framework/modules/ModuleViewBase.h"

#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"

namespace framework {
namespace {

const auto regModuleViewBase = engine::TypeRegistration<ModuleViewBase>("ModuleViewBase").Base<BaseModule>();

} // namespace

void ModuleViewBase::InjectMembers(engine::DiContainer& container) {
    container.InjectDeclared(*this);
}

// Relies on the registration above, since the result of Find is dereferenced directly.
const engine::TypeInfo& ModuleViewBase::BaseClass() const {
    return *engine::TypeRegistry::Instance().Find<ModuleViewBase>();
}

} // namespace framework
