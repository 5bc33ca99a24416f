#pragma once

#include "engine/di/DiContainer.h"
#include "framework/modules/DependedUiBase.h"

namespace framework {

/// A UI part that depends on one object of its context (its module or its view).
template <typename T, typename TBase>
class DependedUi : public DependedUiBase {
public:
    using InjectDeps =
        engine::Deps<engine::OptionalDep<engine::SignalBus>, engine::Dep<IModulePanels>, engine::Dep<T>>;

    void Inject(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<IModulePanels> uiManager,
                std::shared_ptr<T> dependObject) {
        DependedUiBase::Inject(std::move(signalBus), std::move(uiManager));
        DependObject = std::move(dependObject);
    }

protected:
    void InjectMembers(engine::DiContainer& container) override { container.InjectDeclared(*this); }

    std::shared_ptr<T> DependObject;
};

} // namespace framework
