/*
 * Turns a show or hide config into parameters and a trigger on an animator graph, and reports
 * where that graph stands. PlayShow and PlayHide differ only in the config and trigger pair they
 * hand to Play, which does all the writing. IsInState and IsWorking only read, and both look at
 * the first layer alone. The static registrations above the methods bind field and enum names to
 * the members.
 */
#include "ui/panels/UIPanelAnimator.h"

#include "engine/anim/AnimatorController.h"
#include "engine/scene/EnumNames.h"
#include "engine/scene/FieldRegistration.h"

namespace ui {

namespace {

const auto kHorizontalNames =
    engine::EnumRegistration<MoveHorizontalAlign>({{"Center", MoveHorizontalAlign::Center},
                                                   {"Left", MoveHorizontalAlign::Left},
                                                   {"Right", MoveHorizontalAlign::Right}});
const auto kVerticalNames =
    engine::EnumRegistration<MoveVerticalAlign>({{"Center", MoveVerticalAlign::Center},
                                                 {"Top", MoveVerticalAlign::Top},
                                                 {"Bottom", MoveVerticalAlign::Bottom}});

// The quoted names are independent of the member pointers, so renaming a member leaves its
// registered name as it was.
const auto kConfigFields = engine::FieldRegistration<UIPanelAnimator::Config>("UIPanelAnimator.Config")
                               .Field("m_delay", &UIPanelAnimator::Config::m_delay)
                               .Field("m_speed", &UIPanelAnimator::Config::m_speed)
                               .Field("m_useInstance", &UIPanelAnimator::Config::m_useInstance)
                               .Field("m_useScale", &UIPanelAnimator::Config::m_useScale)
                               .Field("m_horizontalAlign", &UIPanelAnimator::Config::m_horizontalAlign)
                               .Field("m_verticalAlign", &UIPanelAnimator::Config::m_verticalAlign);
const auto kAnimatorFields = engine::FieldRegistration<UIPanelAnimator>("UIPanelAnimator")
                                 .Field("m_animator", &UIPanelAnimator::m_animator)
                                 .Field("m_showConfig", &UIPanelAnimator::m_showConfig)
                                 .Field("m_hideConfig", &UIPanelAnimator::m_hideConfig);

/// The speed a config plays at: a speed that would freeze the graph plays very slowly instead.
float PlaybackSpeed(const UIPanelAnimator::Config& config, bool instant) {
    if (instant) {
        return 0.0f;
    }
    // A configured speed of 0 or -1 becomes 0.01, while 0.5 passes through unchanged.
    return config.Speed() > 0.0f ? config.Speed() : 0.01f;
}

} // namespace

void UIPanelAnimator::PlayShow(bool showInstance) const {
    Play(m_showConfig, showInstance, "play_hide", "play_show");
}

void UIPanelAnimator::PlayHide(bool hideInstance) const {
    Play(m_hideConfig, hideInstance, "play_show", "play_hide");
}

void UIPanelAnimator::Play(const Config& config, bool instant, const char* resetTrigger,
                           const char* setTrigger) const {
    engine::Animator* animator = m_animator.Get();
    // Without an animator a play request does nothing, so callers need no check of their own.
    if (animator == nullptr) {
        return;
    }
    animator->SetSpeed(PlaybackSpeed(config, instant));
    // Either the caller or the config can ask for this. With instant false and m_useInstance true,
    // the flag is set but the configured speed still applies.
    animator->SetBool("use_instance", instant || config.UseInstance());
    // The graph receives the enum's number, Left as 1 for example, so renumbering the enum changes
    // what its conditions see.
    animator->SetInteger("horizontal_align", static_cast<int>(config.HorizontalAlign()));
    animator->SetInteger("vertical_align", static_cast<int>(config.VerticalAlign()));
    animator->SetBool("use_scale", config.UseScale());
    // The opposite trigger is cleared first, so a request still pending from an earlier play
    // cannot compete with this one.
    animator->ResetTrigger(resetTrigger);
    animator->SetTrigger(setTrigger);
}

bool UIPanelAnimator::IsInState(const char* stateName) const {
    const engine::Animator* animator = m_animator.Get();
    // A missing animator gives false for both rest states, so waiting for either would not end;
    // IsWorking tells that case apart.
    return animator != nullptr && animator->GetCurrentStateInfo(0).IsName(stateName);
}

bool UIPanelAnimator::IsWorking() const {
    const engine::Animator* animator = m_animator.Get();
    if (animator == nullptr || animator->Controller() == nullptr || animator->Controller()->layers.empty()) {
        return false;
    }
    // This is the same layer that IsInState queries as index 0; the two must stay in step.
    const engine::AnimatorLayerDefinition& layer = animator->Controller()->layers.front();
    return layer.FindState(kShowState) != nullptr && layer.FindState(kHideState) != nullptr;
}

} // namespace ui
