/*
 * Wraps an engine button in an animated widget. Awake subscribes the widget's own click handler
 * and OnDestroy removes it, while outside listeners share the same click event. Showing and hiding
 * switch interactability around the base class's animation. Without a button, the subscription
 * methods do nothing quietly, whereas the methods that go through RequireButton log an error.
 */
#include "ui/widgets/ButtonWidget.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/scene/FieldRegistration.h"

namespace ui {

namespace {
const auto kType = engine::TypeRegistration<ButtonWidget>("ButtonWidget").Base<UiAnimatedWidget>();
const auto kFields = engine::FieldRegistration<ButtonWidget>("ButtonWidget")
                         .Field("m_button", &ButtonWidget::m_button)
                         .Field("m_targetAnimator", &ButtonWidget::m_targetAnimator)
                         .Field("m_clickTrigger", &ButtonWidget::m_clickTrigger);
} // namespace

void ButtonWidget::Awake() {
    if (engine::Button* button = m_button.Get()) {
        // The lambda holds a raw this, so its id is kept for OnDestroy to unsubscribe it. Calling
        // the virtual OnClick lets a subclass's override run.
        m_ownClick = button->OnClick.Add([this] { OnClick(); });
    }
}

void ButtonWidget::OnDestroy() {
    if (engine::Button* button = m_button.Get()) {
        button->OnClick.Remove(m_ownClick);
    }
}

void ButtonWidget::OnClick() {
    if (engine::Animator* animator = m_targetAnimator.Get()) {
        animator->SetTrigger(m_clickTrigger);
    }
}

void ButtonWidget::SetActive(bool isActive) {
    GetGameObject().SetActive(isActive);
}

void ButtonWidget::ShowWidget(std::shared_ptr<UIPanelData> data, bool immediate) {
    UiAnimatedWidget::ShowWidget(std::move(data), immediate);
    SetInteractable(true);
}

void ButtonWidget::HideWidget(bool immediate) {
    // Switched off before the hide animation starts, so the button does not take clicks while it
    // plays.
    SetInteractable(false);
    UiAnimatedWidget::HideWidget(immediate);
}

engine::EventHandlerId ButtonWidget::AddListener(std::function<void()> action) {
    engine::Button* button = m_button.Get();
    // The id is what RemoveListener needs later; 0 means nothing was added and the action is
    // dropped.
    return button != nullptr ? button->OnClick.Add(std::move(action)) : 0;
}

void ButtonWidget::RemoveListener(engine::EventHandlerId listener) {
    if (engine::Button* button = m_button.Get()) {
        button->OnClick.Remove(listener);
    }
}

void ButtonWidget::RemoveAllListeners() {
    if (engine::Button* button = RequireButton("RemoveAllListeners")) {
        button->OnClick.Clear();
    }
}

void ButtonWidget::SetInteractable(bool interactable) {
    if (engine::Button* button = RequireButton("SetInteractable")) {
        button->SetInteractable(interactable);
    }
}

bool ButtonWidget::IsInteractable() const {
    const engine::Button* button = RequireButton("IsInteractable");
    // A missing button is logged and counts as not interactable.
    return button != nullptr && button->Interactable();
}

engine::Button* ButtonWidget::RequireButton(const char* operation) const {
    engine::Button* button = m_button.Get();
    if (button == nullptr) {
        engine::Log::Error(Describe("ButtonWidget") + ": " + operation +
                           " needs its button, which is not set");
    }
    return button;
}

} // namespace ui
