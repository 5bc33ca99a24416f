#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/di/IInjectable.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Sequence.h"

#include <glm/vec3.hpp>

#include <memory>
#include <vector>

namespace framework {
class GameDataModel;
}

namespace game {

class FinalTargetPart;
class FinalTargetsConfig;

/// The root of a final target model: its ordered parts, of which the first "remaining" still stand and a
/// throw breaks from the end of that run, their staggered appearance, the final's coins and the
/// placement of the model in the level and in previews.
class FinalTargetController : public engine::Behaviour, public engine::IInjectable {
public:
    /// A fighter's body touched one of the parts shown.
    engine::Event<FinalTargetController&> EventPersonCollisioned;

    void InjectDependencies(engine::DiContainer& container) override;

    /// Every part set up and hidden, from the last to the first.
    void Init();
    /// Shows the standing parts (the saved remaining count, kept within the model's parts) growing in
    /// one after another, and listens to their contacts.
    void ShowTarget();
    /// Shows the parts standing before the last throw, ready to break those it broke.
    void HighlightTarget(int currentFinalTargetRemainingParts, const FinalTargetsConfig& finalTargetsConfig,
                         bool isPlayExplosion);
    /// The preview placement: the first child at the UI scale, moved by the position adjustment.
    void ChangeTransform();
    /// Stops listening to the parts and ends the running appearance.
    virtual void Dispose();

    double SoftMoneyProfit() const { return m_softMoneyProfit; }
    /// The parts in order: the template's list when it is complete, else the part components found among
    /// the active children (then kept).
    const std::vector<engine::Handle<FinalTargetPart>>& FinalTargetParts();
    const std::vector<engine::Handle<FinalTargetPart>>& ActiveFinalTargetParts() const {
        return m_activeFinalTargetParts;
    }

    engine::AnimationCurve m_partAnimationScaleCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float m_partAnimationDuration = 0.25f;
    float m_partAnimationDelay = 0.2f;
    double m_softMoneyProfit = 500.0;
    std::vector<engine::Handle<FinalTargetPart>> m_finalTargetParts;
    glm::vec3 m_positionAdjustment{0.0f};
    glm::vec3 m_scaleDefault{1.0f};
    glm::vec3 m_scaleUI{100.0f};

protected:
    void OnDestroy() override;

private:
    void OnPartCollision(FinalTargetPart& part);
    void Unhook();

    std::shared_ptr<framework::GameDataModel> m_gameDataModel;
    std::vector<engine::Handle<FinalTargetPart>> m_activeFinalTargetParts;
    std::vector<std::pair<engine::Handle<FinalTargetPart>, engine::EventHandlerId>> m_partListeners;
    std::vector<engine::Tween> m_partTweens;
    engine::Sequence m_explosionSequence;
};

} // namespace game
