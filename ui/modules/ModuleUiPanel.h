#pragma once

#include "framework/modules/ModuleUiPanelData.h"
#include "ui/panels/UiPanel.h"

#include <memory>

namespace ui {

/// A module's panel: reaches its module through the panel data the module's UI shows it with. The data
/// type defaults to the module UI's own.
template <typename TModule, typename TUiPanelData = framework::ModuleUiPanelData<TModule>>
class ModuleUiPanel : public UiPanel<TUiPanelData> {
public:
    /// None before the panel is initialised and after it is de-initialised.
    std::shared_ptr<TModule> GetModule() const {
        const auto& data = this->Data();
        return data != nullptr ? data->GetModule() : nullptr;
    }
};

/// A module's panel that reads the arguments of the module's current show: none while it is hidden.
template <typename TModule, typename TModuleArgs,
          typename TUiPanelData = framework::ModuleWithArgsUiPanelData<TModule, TModuleArgs>>
class UiPanelWithArgs : public ModuleUiPanel<TModule, TUiPanelData> {
public:
    std::shared_ptr<TModuleArgs> Args() const {
        const auto& data = this->Data();
        return data != nullptr ? data->Args() : nullptr;
    }
};

} // namespace ui
