/*
 * Switches a module's camera and environment with its shown state, and ends loading and showing
 * itself unless the module is marked dependent.
 */
#include "framework/modules/Module.h"

#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"

namespace framework {
namespace {

const auto regModule = engine::TypeRegistration<Module>("Module").Base<BaseModule>();

} // namespace

void Module::Inject(std::shared_ptr<engine::SignalBus> signalBus,
                    std::shared_ptr<engine::DiContainer> context) {
    BaseModule::Inject(std::move(signalBus));
    m_context = std::move(context);
}

void Module::InjectMembers(engine::DiContainer& container) {
    container.InjectDeclared(*this);
}

const engine::TypeInfo& Module::BaseClass() const {
    // The dereference relies on the Module registration above having run.
    return *engine::TypeRegistry::Instance().Find<Module>();
}

void Module::SetState(bool state) {
    // Camera and environment are each optional; one that is not set is skipped.
    if (engine::Behaviour* camera = _camera.Get()) {
        camera->SetEnabled(state);
    }
    if (engine::GameObject* environment = _environment.Get()) {
        environment->SetActive(state);
    }
}

void Module::OnLoadAssets() {
    // A dependent module leaves this step open for its UI part to finish.
    if (!m_dependent) {
        OnAssetsLoaded(true);
    }
}

void Module::OnShow() {
    SetState(true);
    if (!m_dependent) {
        OnShowed();
    }
}

} // namespace framework
