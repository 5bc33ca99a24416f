#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/di/IInjectable.h"
#include "game/loop/ResultTitleWidgetData.h"
#include "rewards/result/CurtainExit.h"
#include "ui/widgets/UiAnimatedWidget.h"

namespace ui {
class ButtonWidget;
class UIManager;
} // namespace ui

namespace rewards {

/// The game result panel's last button: next after a win, again after a loss. Either closes the curtain
/// and hides the result panel a second later, so the result screen goes on with its steps.
class CustomResultNextButtonWidget : public ui::UiAnimatedWidgetOf<game::ResultTitleWidgetData>,
                                     public engine::IInjectable {
public:
    void InjectDependencies(engine::DiContainer& container) override;
    void ShowWidget(std::shared_ptr<ui::UIPanelData> data, bool immediate) override;
    void HideWidget(bool immediate) override;
    virtual void OnNextButtonClicked();
    virtual void OnAgainButtonClicked();

    engine::Handle<ui::ButtonWidget> m_nextButtonWidget;
    engine::Handle<ui::ButtonWidget> m_againButtonWidget;

private:
    void LeaveThrough(const engine::Handle<ui::ButtonWidget>& button);
    void RemoveListeners();

    engine::Handle<ui::UIManager> UiManager;
    engine::EventHandlerId m_nextListener = 0;
    engine::EventHandlerId m_againListener = 0;
    CurtainExit m_curtainExit;
};

} // namespace rewards
