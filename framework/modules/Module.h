#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "framework/modules/BaseModule.h"

namespace framework {

/// A feature module: the scene component at the heart of a module's scene or template instance.
class Module : public BaseModule {
public:
    using InjectDeps = engine::Deps<engine::OptionalDep<engine::SignalBus>, engine::Dep<engine::DiContainer>>;

    void Inject(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<engine::DiContainer> context);

    /// Set by the module's UI part: loading and showing end when that part says so.
    bool Dependent() const { return m_dependent; }
    void SetDependent(bool dependent) { m_dependent = dependent; }
    /// The container of the scene or template instance the module lives in.
    const std::shared_ptr<engine::DiContainer>& Context() const { return m_context; }
    /// Camera and environment of the module's scene object, switched with its shown state.
    void SetCamera(engine::Behaviour* camera) { _camera = camera; }
    void SetEnvironment(engine::GameObject* environment) { _environment = environment; }

    /// Enables the camera and activates the environment, or the opposite, for those that are set.
    void SetState(bool state);

protected:
    void InjectMembers(engine::DiContainer& container) override;
    const engine::TypeInfo& BaseClass() const override;
    void OnBindingInherited(engine::DiContainer&, const engine::TypeInfo&) override {}
    void OnInit() override { SetState(IsShowed().Value()); }
    void OnLoadAssets() override;
    void OnShow() override;
    void OnHide() override { SetState(false); }

private:
    bool m_dependent = false;
    std::shared_ptr<engine::DiContainer> m_context;
    engine::Handle<engine::Behaviour> _camera;
    engine::Handle<engine::GameObject> _environment;
};

} // namespace framework
