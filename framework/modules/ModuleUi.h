#pragma once

#include "framework/modules/DependedUi.h"
#include "framework/modules/ModuleUiPanelData.h"

namespace framework {

/// The UI part of a module: makes the module dependent, so the module's load ends when the start panel
/// has loaded and its show when that panel is shown; shows and hides with the module.
template <typename TModule>
class ModuleUi : public DependedUi<TModule, Module> {
public:
    const std::shared_ptr<TModule>& GetModule() const { return this->DependObject; }

    void OnLoading(bool isLoading) {
        if (isLoading && !this->LoadingAssets().Value()) {
            this->LoadAssets(nullptr, nullptr);
        }
    }

protected:
    void OnInit() override {
        DependedUiBase::OnInit();
        const std::shared_ptr<TModule>& module = GetModule();
        this->Subscribe(module->LoadingAssets(), [this](const bool& isLoading) { OnLoading(isLoading); });
        this->Subscribe(module->IsShowed(), [this](const bool& isShowed) { this->FollowShowed(isShowed); });
        module->SetDependent(true);
    }
    void OnUILoaded(bool result) override {
        DependedUiBase::OnUILoaded(result);
        // The UI's own load ends too, so the module's next load starts the start panel's load again.
        this->OnAssetsLoaded(result);
        GetModule()->OnAssetsLoaded(result);
    }
    void OnUIShowed() override {
        DependedUiBase::OnUIShowed();
        GetModule()->OnShowed();
    }
    std::shared_ptr<UIPanelData> CreatePanelData() override {
        return std::make_shared<ModuleUiPanelData<TModule>>(GetModule());
    }
};

/// A module UI that reads the arguments of its module's current show (none while the module is hidden).
template <typename TModule, typename TShowArgs>
class ModuleUiWithArgs : public ModuleUi<TModule> {
public:
    std::shared_ptr<TShowArgs> Args() const {
        const auto& module = this->GetModule();
        return module != nullptr ? module->Args() : nullptr;
    }

protected:
    std::shared_ptr<UIPanelData> CreatePanelData() override {
        return std::make_shared<ModuleWithArgsUiPanelData<TModule, TShowArgs>>(this->GetModule());
    }
};

} // namespace framework
