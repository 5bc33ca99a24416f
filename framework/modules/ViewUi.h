#pragma once

#include "framework/modules/DependedUi.h"
#include "framework/modules/ModuleViewBase.h"

namespace framework {

/// The UI of a module's view: shows and hides with the module, without taking part in its loading.
template <typename TView, typename TModule>
class ViewUi : public DependedUi<TView, ModuleViewBase> {
public:
    const std::shared_ptr<TView>& View() const { return this->DependObject; }
    std::shared_ptr<TModule> GetModule() const {
        return std::dynamic_pointer_cast<TModule>(View()->GetBaseModule());
    }

protected:
    void OnInit() override {
        DependedUiBase::OnInit();
        if (std::shared_ptr<TModule> module = GetModule()) {
            this->Subscribe(module->IsShowed(),
                            [this](const bool& isShowed) { this->FollowShowed(isShowed); });
        }
    }
};

} // namespace framework
