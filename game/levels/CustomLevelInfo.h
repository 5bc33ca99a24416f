#pragma once

#include "engine/core/Handle.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/signals/SignalBus.h"
#include "engine/tween/Sequence.h"
#include "game/combat/final/IFinalStageLevel.h"
#include "game/levels/FightLevelInfo.h"

#include <memory>

namespace game {

class FinalController;
class FinalTargetsConfig;

/// The game's fight level: on the last sub-level of a level from the final's minimum level on, a won
/// fight seats the player on the catapult, the power bar throws it at the final target, and the level
/// completes when the final is over (a miss offers a retry). Every other outcome is accepted as on any
/// fight level. The final's coins reach the result when its target is finished.
class CustomLevelInfo : public FightLevelInfo, public IFinalStageLevel {
public:
    /// The pause between the end of the final and the level's outcome.
    static constexpr float kFinalOutcomeDelay = 2.0f;

    void InjectDependencies(engine::DiContainer& container) override;
    void Initialize(std::shared_ptr<LevelConfig> config) override;
    void DeInitialize() override;

    /// The first final among the level's children, found on first use and kept; null without one.
    FinalController* GetFinalController() override;

protected:
    void OnSessionArgsFill(SessionArgs& session) override;
    void ShowLevelResult(bool isWin, float delay1, float delay2,
                         const std::vector<PersonBase*>& persons) override;

private:
    bool IsLastSubLevel() const;
    bool IsFinalAllowed() const;
    void Complete(bool useFinal, bool isWin, float delay2);
    engine::Routine FinishResult(bool useFinal, bool isWin, float delay1, float delay2,
                                 std::vector<engine::Handle<PersonBase>> winners);
    void SubscribeFinalFinished();
    void UnsubscribeFinalFinished();
    void OnFinalFinished(bool isWin);
    engine::Routine FinalOutcome(bool isWin);
    void OnRestartFinal();
    void OnPlayerSitFinished();
    void OnCatapultPowerSignal(float powerFactor);

    std::shared_ptr<FinalTargetsConfig> m_finalTargetsConfig;
    engine::Handle<FinalController> m_finalController;
    bool m_finalControllerSought = false;
    engine::EventHandlerId m_finalFinishedListener = 0;
    engine::EventHandlerId m_sitListener = 0;
    engine::SignalSubscription m_powerSubscription = 0;
    engine::Sequence m_aimBarSequence;
    engine::RoutineHandle m_resultRoutine;
    engine::RoutineHandle m_finalOutcomeRoutine;
};

} // namespace game
