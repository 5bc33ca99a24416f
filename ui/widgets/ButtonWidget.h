#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "ui/widgets/UiAnimatedWidget.h"

#include <functional>
#include <string>

namespace ui {

/// The button of menus and results: clicks run OnClick (which plays the target animator's click trigger)
/// and any added listeners; showing makes it interactable and hiding stops it.
class ButtonWidget : public UiAnimatedWidget {
public:
    virtual void OnClick();
    virtual void SetActive(bool isActive);
    void ShowWidget(std::shared_ptr<UIPanelData> data, bool immediate) override;
    void HideWidget(bool immediate) override;

    /// 0 without a button.
    engine::EventHandlerId AddListener(std::function<void()> action);
    void RemoveListener(engine::EventHandlerId listener);
    /// Clears every click listener, the widget's own OnClick too.
    void RemoveAllListeners();
    void SetInteractable(bool interactable);
    bool IsInteractable() const;

    engine::Handle<engine::Button> m_button;
    engine::Handle<engine::Animator> m_targetAnimator;
    std::string m_clickTrigger = "click";

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// The button, or null after logging that the operation needs one.
    engine::Button* RequireButton(const char* operation) const;

    engine::EventHandlerId m_ownClick = 0;
};

} // namespace ui
