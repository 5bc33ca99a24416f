/*
 * Drives a target model made of ordered parts, where index 0 up to the saved remaining count is
 * the standing run. Init hides the parts, then ShowTarget reveals the run with staggered scale
 * tweens and subscribes to each revealed part, so a contact travels from the part through
 * OnPartCollision to EventPersonCollisioned. HighlightTarget is the separate path that rebuilds
 * the look before a throw and can replay the break. Both paths take their parts from
 * FinalTargetParts, and Dispose drops the listeners, the tweens and the pending explosion.
 */
#include "game/combat/final/FinalTargetController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/scene/FieldRegistration.h"
#include "framework/gamedata/GameDataModel.h"
#include "game/combat/final/FinalTargetPart.h"
#include "game/combat/final/FinalTargetsConfig.h"

#include <algorithm>

namespace game {
namespace {

const auto kType = engine::TypeRegistration<FinalTargetController>("FinalTargetController")
                       .Base<engine::Behaviour>()
                       .Interface<engine::IInjectable>();
const auto kFields =
    engine::FieldRegistration<FinalTargetController>("FinalTargetController")
        .Field("m_partAnimationScaleCurve", &FinalTargetController::m_partAnimationScaleCurve)
        .Field("m_partAnimationDuration", &FinalTargetController::m_partAnimationDuration)
        .Field("m_partAnimationDelay", &FinalTargetController::m_partAnimationDelay)
        .Field("m_softMoneyProfit", &FinalTargetController::m_softMoneyProfit)
        .Field("m_finalTargetParts", &FinalTargetController::m_finalTargetParts)
        .Field("m_positionAdjustment", &FinalTargetController::m_positionAdjustment)
        .Field("m_scaleDefault", &FinalTargetController::m_scaleDefault)
        .Field("m_scaleUI", &FinalTargetController::m_scaleUI);

constexpr float kExplosionDelay = 0.5f;

// Scaling and moving go to the first child, so the root's own transform keeps the placement it was
// given. Null means a model without children, which both callers skip.
engine::Transform* FirstChild(const engine::Transform& root) {
    return root.ChildCount() > 0 ? root.GetChild(0) : nullptr;
}

} // namespace

void FinalTargetController::InjectDependencies(engine::DiContainer& container) {
    m_gameDataModel = container.TryResolve<framework::GameDataModel>();
}

// One dead handle is enough to rebuild the whole list, so right after this call each entry is live
// and callers may index it directly. The emptiness test is needed because all_of is true for an
// empty list.
const std::vector<engine::Handle<FinalTargetPart>>& FinalTargetController::FinalTargetParts() {
    const bool complete =
        !m_finalTargetParts.empty() && std::all_of(m_finalTargetParts.begin(), m_finalTargetParts.end(),
                                                   [](const auto& part) { return part.Get() != nullptr; });
    if (!complete) {
        m_finalTargetParts.clear();
        for (FinalTargetPart* part : GetGameObject().GetComponentsInChildren<FinalTargetPart>()) {
            m_finalTargetParts.emplace_back(part);
        }
    }
    return m_finalTargetParts;
}

// The list is fetched before the first part is hidden, since the fallback search looks among
// active children and would miss parts hidden earlier.
void FinalTargetController::Init() {
    const auto& parts = FinalTargetParts();
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
        if (FinalTargetPart* part = it->Get()) {
            part->Init();
            part->GetGameObject().SetActive(false);
        }
    }
}

void FinalTargetController::ShowTarget() {
    // Clearing the previous run first keeps a repeated call from subscribing twice to the same
    // part or leaving two tweens fighting over one scale.
    Dispose();
    m_activeFinalTargetParts.clear();
    const auto& parts = FinalTargetParts();
    const int saved =
        m_gameDataModel != nullptr ? m_gameDataModel->Data().CurrentFinalTargetRemainingParts : 0;
    // A saved count may not fit this model: with 5 parts, 7 becomes 5 and -1 becomes 0. Without a
    // data model the count is 0 and no part is revealed.
    const int remaining = std::clamp(saved, 0, static_cast<int>(parts.size()));
    // The ease callbacks hold their own copy of the curve, so they don't reach back into this
    // controller while a tween runs.
    const engine::AnimationCurve curve = m_partAnimationScaleCurve;
    for (int i = 0; i < remaining; ++i) {
        FinalTargetPart* part = parts[static_cast<std::size_t>(i)].Get();
        part->GetGameObject().SetActive(true);
        engine::Transform* transform = &part->GetTransform();
        // Starting from zero at once keeps the part invisible during its delay. With the default
        // delay of 0.2 and duration of 0.25, the part at index 3 starts growing at 0.6 s and is
        // full size at 0.85 s.
        transform->SetLocalScale(glm::vec3(0.0f));
        m_partTweens.push_back(
            engine::Tween::To([transform] { return transform->LocalScale(); },
                              [transform](const glm::vec3& scale) { transform->SetLocalScale(scale); },
                              glm::vec3(1.0f), m_partAnimationDuration)
                .SetDelay(m_partAnimationDelay * static_cast<float>(i))
                .SetEase([curve](float t) { return curve.Evaluate(t); })
                .SetTarget(part->Lifetime()));
        m_activeFinalTargetParts.emplace_back(part);
        // The listener captures this controller directly; the stored id lets Unhook remove it
        // before the controller goes away.
        const engine::EventHandlerId id =
            part->EventPersonCollision.Add([this](FinalTargetPart& touched, const engine::Collision&,
                                                  engine::Component*) { OnPartCollision(touched); });
        m_partListeners.emplace_back(engine::Handle<FinalTargetPart>(part), id);
    }
    if (engine::Transform* child = FirstChild(GetTransform())) {
        child->SetLocalScale(m_scaleDefault);
    }
}

// Contacts are passed on without filtering, so one throw touching several parts can raise the
// event more than once.
void FinalTargetController::OnPartCollision(FinalTargetPart&) {
    EventPersonCollisioned.Invoke(*this);
}

void FinalTargetController::HighlightTarget(int currentFinalTargetRemainingParts,
                                            const FinalTargetsConfig& finalTargetsConfig,
                                            bool isPlayExplosion) {
    const auto& parts = FinalTargetParts();
    // The count passed in is what stands after the throw, so adding the destroyable count brings
    // back the broken parts. With 3 remaining and 2 destroyable, indices 0 to 4 are shown and the
    // break starts at index 3.
    const int shown = currentFinalTargetRemainingParts + finalTargetsConfig.DestroyableFinalTargetParts();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        FinalTargetPart* part = parts[i].Get();
        const bool active = static_cast<int>(i) < shown;
        part->GetGameObject().SetActive(active);
        if (active) {
            part->Init();
            // A duration of zero writes the mask value immediately, so no highlight from earlier
            // carries over.
            part->ChangeView(0.0f, 0.0f, finalTargetsConfig);
        }
    }
    if (!isPlayExplosion) {
        return;
    }
    // Killing the earlier sequence keeps a quick second call from breaking the parts twice.
    m_explosionSequence.Kill();
    const engine::Handle<FinalTargetController> self(this);
    const int first = std::max(currentFinalTargetRemainingParts, 0);
    m_explosionSequence = engine::Sequence::Create();
    m_explosionSequence.AppendInterval(kExplosionDelay).AppendCallback([self, first] {
        FinalTargetController* controller = self.Get();
        if (controller == nullptr) {
            return;
        }
        const auto& all = controller->FinalTargetParts();
        for (std::size_t i = static_cast<std::size_t>(first); i < all.size(); ++i) {
            if (FinalTargetPart* part = all[i].Get()) {
                // DestroyPart comes first because it switches on the debris group whose children
                // PlayExplosion pushes.
                part->DestroyPart();
                part->PlayExplosion();
            }
        }
    });
    m_explosionSequence.SetTarget(Lifetime());
}

void FinalTargetController::ChangeTransform() {
    engine::Transform* child = FirstChild(GetTransform());
    if (child == nullptr) {
        return;
    }
    child->SetLocalScale(m_scaleUI);
    if (m_positionAdjustment != glm::vec3(0.0f)) {
        // The adjustment is added to the current position, so it accumulates: (0, 1, 0) applied in
        // two calls moves the child by 2.
        child->SetLocalPosition(child->LocalPosition() + m_positionAdjustment);
    }
}

void FinalTargetController::Unhook() {
    for (const auto& [part, id] : m_partListeners) {
        // A part may be destroyed before the controller; its handle then gives null and there is
        // no event left to leave.
        if (FinalTargetPart* live = part.Get()) {
            live->EventPersonCollision.Remove(id);
        }
    }
    m_partListeners.clear();
}

void FinalTargetController::Dispose() {
    Unhook();
    for (engine::Tween& tween : m_partTweens) {
        tween.Kill();
    }
    m_partTweens.clear();
    m_explosionSequence.Kill();
}

void FinalTargetController::OnDestroy() {
    Dispose();
}

} // namespace game
