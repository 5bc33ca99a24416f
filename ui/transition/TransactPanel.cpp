/*
 * Drives a full-screen curtain through animator triggers. UpdatePanel stores the new data, then
 * sends Open or Close according to it. When the animation ends, its event reaches one of the two
 * finish handlers by message name, and that handler raises the matching event and updates the
 * covered flag.
 */
#include "ui/transition/TransactPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/scene/FieldRegistration.h"

namespace ui {

namespace {
const auto kType =
    engine::TypeRegistration<TransactPanel>("TransactPanel").Base<UIPanel>().Interface<engine::IInjectable>();
const auto kFields =
    engine::FieldRegistration<TransactPanel>("TransactPanel").Field("m_animator", &TransactPanel::m_animator);
const bool kMessages =
    engine::MessageTable::Register<TransactPanel>("OnAnimatorOpenAnimationFinished",
                                                  &TransactPanel::OnAnimatorOpenAnimationFinished) &&
    engine::MessageTable::Register<TransactPanel>("OnAnimatorCloseAnimationFinished",
                                                  &TransactPanel::OnAnimatorCloseAnimationFinished);
} // namespace

std::string TransactData::ToString() const {
    return std::string("[TransactData IsOpen=") + (IsOpen ? "True" : "False") + "]";
}

void TransactPanel::UpdatePanel(std::shared_ptr<UIPanelData> data) {
    UiPanel::UpdatePanel(std::move(data));
    engine::Animator* animator = m_animator.Get();
    if (animator == nullptr) {
        engine::Log::Error(Describe() + ": UpdatePanel: no animator; the curtain cannot move");
        return;
    }
    animator->GetGameObject().SetActive(true);
    // IsOpen() reads the data stored by the base call above, so that call has to come first; with
    // no data it is false and the curtain closes.
    animator->SetTrigger(IsOpen() ? "Open" : "Close");
    // Drawn above the other panels of its layer.
    GetTransform().SetAsLastSibling();
}

void TransactPanel::OnAnimatorOpenAnimationFinished() {
    // Listeners run before the flag changes, so IsShow() still gives them the earlier value.
    EventOpenAnimationFinished.Invoke(*this);
    m_isShow = false;
}

void TransactPanel::OnAnimatorCloseAnimationFinished() {
    EventCloseAnimationFinished.Invoke(*this);
    m_isShow = true;
}

} // namespace ui
