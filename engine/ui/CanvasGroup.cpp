/*
 * Combines the canvas groups above an element into one state of opacity and input permissions, and
 * exposes the opacity to animation. The state is computed from the hierarchy on each request.
 */
#include "engine/ui/CanvasGroup.h"

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Scalar.h"

namespace engine {

static const auto s_canvasGroupType =
    TypeRegistration<CanvasGroup>("CanvasGroup").FullName("Engine.CanvasGroup").Base<Behaviour>();

// Lets animation clips fade a subtree ("CanvasGroup.alpha" curves).
static const bool s_canvasGroupAlphaAnimatable = [] {
    // Going through SetAlpha keeps curves that overshoot within [0, 1].
    Animator::RegisterFloatProperty("CanvasGroup", "alpha", [](Component& group, float alpha) {
        static_cast<CanvasGroup&>(group).SetAlpha(alpha);
    });
    return true;
}();

CanvasGroupState CanvasGroupState::Under(const CanvasGroup& group) const {
    // Alphas multiply and flags are ANDed: 0.5 under 0.5 gives 0.25, and a group cannot re-enable
    // what one above turned off. An ignoring group starts from the defaults, so its own 0.5 stays
    // 0.5.
    const CanvasGroupState base = group.IgnoreParentGroups() ? CanvasGroupState{} : *this;
    return {base.alpha * group.Alpha(), base.interactable && group.Interactable(),
            base.blocksRaycasts && group.BlocksRaycasts()};
}

void CanvasGroup::SetAlpha(float alpha) {
    m_alpha = Clamp01(alpha);
}

CanvasGroupState CanvasGroup::StateAt(const Transform& node) {
    // Collected bottom-up, applied top-down, so an ignoring group cuts off everything above it.
    std::vector<const CanvasGroup*> groups;
    for (const Transform* at = &node; at != nullptr; at = at->Parent()) {
        for (const CanvasGroup* group : at->GetComponents<CanvasGroup>()) {
            if (group->Enabled()) {
                groups.push_back(group);
            }
        }
    }
    CanvasGroupState state;
    for (auto it = groups.rbegin(); it != groups.rend(); ++it) {
        state = state.Under(**it);
    }
    return state;
}

} // namespace engine
