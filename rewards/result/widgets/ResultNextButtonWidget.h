/*
 * Declares a widget that ties one button to hiding the result panel, with the click hook living
 * from show to press or hide.
 */
#pragma once

#include "engine/core/Handle.h"
#include "engine/di/IInjectable.h"
#include "rewards/result/ClickHook.h"
#include "ui/widgets/UiAnimatedWidget.h"

namespace ui {
class UIManager;
}

namespace rewards {

/// The framework result panel's next button: a press hides the result panel.
class ResultNextButtonWidget : public ui::UiAnimatedWidget, public engine::IInjectable {
public:
    void InjectDependencies(engine::DiContainer& container) override;
    void ShowWidget(std::shared_ptr<ui::UIPanelData> data, bool immediate) override;
    void HideWidget(bool immediate) override;
    virtual void OnNextButtonClicked();

    engine::Handle<engine::Button> m_nextButton;

protected:
    engine::Handle<ui::UIManager> UiManager;

private:
    // Holds the click subscription; OnNextButtonClicked and HideWidget both reset it, in either
    // order.
    ClickHook m_nextClick;
};

} // namespace rewards
