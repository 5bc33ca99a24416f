/*
 * Puts a message into two text objects and starts its show animation through an animator trigger.
 * Show sets the trigger at once when the animator already has its state machine, and otherwise
 * leaves a one-shot listener that sets it when the machine is created. The finish message,
 * registered here by name, comes back to OnAnimationShowFinish, which raises an event carrying
 * this message so that one handler can serve many.
 */
#include "game/ui/stats/UIStatsMessage.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorStateMachine.h"
#include "engine/core/Messages.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/FieldRegistration.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

const auto kType = engine::TypeRegistration<UIStatsMessage>("UIStatsMessage").Base<engine::Behaviour>();
const auto kFields = engine::FieldRegistration<UIStatsMessage>("UIStatsMessage")
                         .Field("m_statsMessageText", &UIStatsMessage::m_statsMessageText)
                         .Field("m_statsMessageOutline", &UIStatsMessage::m_statsMessageOutline)
                         .Field("m_animator", &UIStatsMessage::m_animator);
const bool kMessages = engine::MessageTable::Register<UIStatsMessage>("OnAnimationShowFinish",
                                                                      &UIStatsMessage::OnAnimationShowFinish);

} // namespace

void UIStatsMessage::Awake() {
    // A pooled message is deactivated between shows; its animation resumes where it was.
    if (engine::Animator* animator = m_animator.Get()) {
        animator->SetKeepStateOnDisable(true);
    }
}

void UIStatsMessage::Show(const std::string& message) {
    for (engine::Text* text : {m_statsMessageText.Get(), m_statsMessageOutline.Get()}) {
        if (text != nullptr) {
            text->SetText(message);
        }
    }
    engine::Animator* animator = m_animator.Get();
    if (animator == nullptr) {
        return;
    }
    if (animator->StateMachine() != nullptr) {
        animator->SetTrigger(ShowTrigger);
        return;
    }
    // A message just made waits for its graph to load; the show starts as soon as it has.
    if (m_graphListener == 0) {
        // The id doubles as the waiting flag: while it is not 0, another Show replaces the text
        // but adds no second listener, so the trigger is set once.
        m_graphListener = animator->StateMachineCreated.Add([this](engine::AnimatorStateMachine& machine) {
            m_animator->StateMachineCreated.Remove(m_graphListener);
            m_graphListener = 0;
            machine.SetTrigger(ShowTrigger);
        });
    }
}

// The waiting listener captures a bare this, so it has to be removed before the component goes. An
// id of 0 means that nothing is waiting.
void UIStatsMessage::OnDestroy() {
    if (engine::Animator* animator = m_animator.Get(); animator != nullptr && m_graphListener != 0) {
        animator->StateMachineCreated.Remove(m_graphListener);
    }
    m_graphListener = 0;
}

void UIStatsMessage::OnAnimationShowFinish() {
    EventAnimationShowFinished.Invoke(*this);
}

} // namespace game
