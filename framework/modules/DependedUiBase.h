#pragma once

#include "framework/assets/PanelAssetReference.h"
#include "framework/modules/BaseModule.h"
#include "framework/modules/IModulePanels.h"

#include <memory>

namespace framework {

/// The UI part of a module: its screen is one start panel, loaded with the module and shown with it.
class DependedUiBase : public BaseModule {
public:
    using InjectDeps = engine::Deps<engine::OptionalDep<engine::SignalBus>, engine::Dep<IModulePanels>>;

    void Inject(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<IModulePanels> uiManager) {
        BaseModule::Inject(std::move(signalBus));
        UiManager = std::move(uiManager);
    }
    void SetStartPanel(PanelAssetReference startPanelRef) { m_startPanelRef = std::move(startPanelRef); }

protected:
    void InjectMembers(engine::DiContainer& container) override;
    const engine::TypeInfo& BaseClass() const override;
    void OnBindingInherited(engine::DiContainer&, const engine::TypeInfo&) override {}
    void OnLoadAssets() override;
    void OnShow() override;
    void OnHide() override;

    /// Shows or hides this UI to match what its owner now shows.
    void FollowShowed(bool isShowed);

    virtual void OnUILoaded(bool) {}
    virtual void OnUIShowed() {}
    virtual std::shared_ptr<UIPanelData> CreatePanelData() { return std::make_shared<UIPanelData>(); }

    PanelAssetReference m_startPanelRef;
    std::shared_ptr<IModulePanels> UiManager;
};

} // namespace framework
