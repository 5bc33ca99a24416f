/*
 * Extends the fight level so that a won last sub-level can go on to the catapult final before its
 * result counts. ShowLevelResult locks the outcome and starts FinishResult, which waits, restores
 * time and lets the winners jump on tilted ground; Complete then either seats the player or
 * accepts the result. From the seat, control passes by events: sitting down arms the power signal,
 * the signal throws the player, and the end of the final leads to FinalOutcome, where a miss can
 * loop back through OnRestartFinal. A listener id of 0 means "not subscribed" throughout.
 */
#include "game/levels/CustomLevelInfo.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/math/Scalar.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineWait.h"
#include "framework/gamedata/GameDataModel.h"
#include "framework/profile/User.h"
#include "game/characters/PersonBase.h"
#include "game/characters/PersonConfig.h"
#include "game/characters/PersonMovement.h"
#include "game/characters/Player.h"
#include "game/characters/body/PersonMesh.h"
#include "game/combat/final/FinalController.h"
#include "game/combat/final/FinalTargetsConfig.h"
#include "game/levels/LoseFinalPanelData.h"
#include "game/loop/GameConfig.h"
#include "game/loop/GameCoreDataModel.h"
#include "game/loop/GameSignals.h"
#include "game/loop/ILevelResult.h"
#include "game/loop/MoneyProfitData.h"
#include "game/loop/SessionArgs.h"
#include "game/ui/GamePanel.h"
#include "game/ui/PanelIds.h"
#include "ui/manager/UIManager.h"
#include "ui/manager/UIPanels.h"

namespace game {
namespace {

const auto kType = engine::TypeRegistration<CustomLevelInfo>("CustomLevelInfo").Base<FightLevelInfo>();

} // namespace

void CustomLevelInfo::InjectDependencies(engine::DiContainer& container) {
    FightLevelInfo::InjectDependencies(container);
    // May come back null. IsFinalAllowed then answers false, and a win is accepted without a
    // final.
    m_finalTargetsConfig = container.TryResolve<FinalTargetsConfig>();
}

FinalController* CustomLevelInfo::GetFinalController() {
    // The flag, not the handle, remembers the search, so a level without a final does not walk its
    // children again on later calls.
    if (!m_finalControllerSought) {
        m_finalControllerSought = true;
        m_finalController =
            engine::Handle<FinalController>(GetGameObject().GetComponentInChildren<FinalController>(true));
    }
    return m_finalController.Get();
}

bool CustomLevelInfo::IsLastSubLevel() const {
    // Sub-levels count from 0: with three of them the last has index 2.
    return User != nullptr && User->Data().CurrentSubLevel.Value() ==
                                  static_cast<int>(m_currentLevelConfig.SubLevels.size()) - 1;
}

bool CustomLevelInfo::IsFinalAllowed() const {
    return User != nullptr && m_finalTargetsConfig != nullptr &&
           User->Data().CurrentLevelIndex.Value() >= m_finalTargetsConfig->MinLevel();
}

void CustomLevelInfo::Initialize(std::shared_ptr<LevelConfig> config) {
    FightLevelInfo::Initialize(std::move(config));
    FinalController* final = GetFinalController();
    if (final == nullptr) {
        return;
    }
    // Init learns whether the final may be played, while the catapult and target below depend on
    // the last sub-level alone. Whether a win goes on to them is decided later, in
    // ShowLevelResult.
    final->Init(IsLastSubLevel() && IsFinalAllowed());
    if (IsLastSubLevel()) {
        SubscribeFinalFinished();
        final->ShowCatapult();
        final->ShowFinalTarget();
    }
}

void CustomLevelInfo::DeInitialize() {
    // The level's own listeners, sequence and routines are ended before the base class takes its
    // part down. Ids go back to 0 because the subscribing code skips itself while an id is set.
    UnsubscribeFinalFinished();
    if (FinalController* final = GetFinalController()) {
        final->EventPlayerSitFinished.Remove(m_sitListener);
        final->Dispose();
    }
    m_sitListener = 0;
    if (SignalBus != nullptr && m_powerSubscription != 0) {
        SignalBus->TryUnsubscribe(m_powerSubscription);
    }
    m_powerSubscription = 0;
    // The pending callback holds a bare this and would still throw the player after the level was
    // torn down.
    m_aimBarSequence.Kill();
    m_resultRoutine.Stop();
    m_finalOutcomeRoutine.Stop();
    FightLevelInfo::DeInitialize();
}

void CustomLevelInfo::SubscribeFinalFinished() {
    FinalController* final = GetFinalController();
    // Both Initialize and OnRestartFinal come here; the id check keeps one listener, so one throw
    // is not answered twice.
    if (final != nullptr && m_finalFinishedListener == 0) {
        m_finalFinishedListener =
            final->EventFinalFinished.Add([this](bool isWin) { OnFinalFinished(isWin); });
    }
}

void CustomLevelInfo::UnsubscribeFinalFinished() {
    if (FinalController* final = GetFinalController()) {
        final->EventFinalFinished.Remove(m_finalFinishedListener);
    }
    m_finalFinishedListener = 0;
}

void CustomLevelInfo::ShowLevelResult(bool isWin, float delay1, float delay2,
                                      const std::vector<PersonBase*>& persons) {
    // The first result stands. The end of the run and a death can both report one, and the second
    // must not restart the routine.
    if (m_hasResult) {
        return;
    }
    m_hasResult = true;
    SetIsFightState(false);
    m_isGameState.SetValue(isWin ? GameState::win : GameState::loss);
    Player* player = GetPlayer();
    // A loss can arrive with the player alive, as when the run ends with enemies still standing.
    if (!isWin && player != nullptr && player->IsAlive()) {
        if (PersonMesh* body = player->PersonMesh()) {
            body->ReleaseMesh(true, false);
        }
    }
    // Decided once and passed along through the routine and the jump callbacks, so that later
    // steps agree even if the user's progress changes meanwhile.
    const bool useFinal = isWin && IsLastSubLevel() && GetFinalController() != nullptr && IsFinalAllowed();
    std::vector<engine::Handle<PersonBase>> winners;
    for (PersonBase* person : persons) {
        if (person != nullptr) {
            person->SwitchToWinnerState(!useFinal);
            // Kept as handles because the routine may resume after a delay, when a winner may be
            // gone.
            winners.emplace_back(person);
        }
    }
    m_resultRoutine.Stop();
    m_resultRoutine = StartRoutine(FinishResult(useFinal, isWin, delay1, delay2, std::move(winners)));
}

// With a final the result is not accepted here: the level waits for the player to sit down, and
// FinalOutcome ends it.
void CustomLevelInfo::Complete(bool useFinal, bool isWin, float delay2) {
    FinalController* final = GetFinalController();
    if (useFinal && final != nullptr) {
        if (m_sitListener == 0) {
            // Added before SetPlayer, so a sit that finishes within that call is still heard.
            m_sitListener = final->EventPlayerSitFinished.Add([this] { OnPlayerSitFinished(); });
        }
        final->SetPlayer(GetPlayer(), true);
    } else {
        AcceptResult(isWin, delay2);
    }
}

// The winners are taken by value: the coroutine keeps its own copy, which outlives the caller's
// list across the wait.
engine::Routine CustomLevelInfo::FinishResult(bool useFinal, bool isWin, float delay1, float delay2,
                                              std::vector<engine::Handle<PersonBase>> winners) {
    if (delay1 > 0.0f) {
        co_await engine::WaitForSeconds(delay1);
    }
    if (m_gameConfig != nullptr) {
        // Brings time back to normal after the slow motion that OnRunUpdate began.
        SetTimeScale(1.0f, m_gameConfig->SlowMoOutDuration(), m_gameConfig->SlowMoOutEase());
    }
    // On level ground there is no jump, and the result follows at once.
    if (GetPersonConfig() == nullptr || engine::Approximately(GetPersonConfig()->Angle(), 0.0f)) {
        Complete(useFinal, isWin, delay2);
        co_return;
    }
    std::vector<PersonBase*> live;
    for (const auto& winner : winners) {
        if (PersonBase* person = winner.Get()) {
            live.push_back(person);
        }
    }
    // Complete hangs on the last jump's callback, so with nobody left to jump it has to be called
    // here.
    if (live.empty()) {
        Complete(useFinal, isWin, delay2);
        co_return;
    }
    const int count = static_cast<int>(live.size());
    for (int i = 0; i < count; ++i) {
        PersonBase* person = live[static_cast<std::size_t>(i)];
        person->SetDefaultDummyPosition();
        // Offsets are swapped end for end: of three winners, the first takes the third's offset,
        // the second keeps its own and the third takes the first's. The player uses 0.
        const PersonBase* mirrored = live[static_cast<std::size_t>(count - 1 - i)];
        const float offset =
            person->IsMe() || mirrored->Movement() == nullptr ? 0.0f : mirrored->Movement()->MoveOxOffset();
        // One jump carries the callback, so Complete runs once however many winners there are.
        const bool last = i == count - 1;
        person->Jump(!useFinal, !useFinal, offset,
                     last ? PersonBase::Callback(
                                [self = engine::Handle<CustomLevelInfo>(this), useFinal, isWin, delay2] {
                                    if (CustomLevelInfo* level = self.Get()) {
                                        level->Complete(useFinal, isWin, delay2);
                                    }
                                })
                          : PersonBase::Callback());
    }
}

// Reached from the sit event on the first try and from the transact panel's callback on a retry.
// It arms the power signal and shows the bar.
void CustomLevelInfo::OnPlayerSitFinished() {
    if (FinalController* final = GetFinalController()) {
        final->EventPlayerSitFinished.Remove(m_sitListener);
    }
    m_sitListener = 0;
    if (SignalBus != nullptr && m_powerSubscription == 0) {
        m_powerSubscription = SignalBus->Subscribe<CatapultPowerSignal>(
            GameSignals::CatapultPower,
            [this](const CatapultPowerSignal& power) { OnCatapultPowerSignal(power); });
    }
    if (GamePanel* panel = HudPanel()) {
        panel->ShowCatapultBar();
    }
}

void CustomLevelInfo::OnCatapultPowerSignal(float powerFactor) {
    // One reading per throw: further signals are ignored until the player sits again.
    if (SignalBus != nullptr && m_powerSubscription != 0) {
        SignalBus->TryUnsubscribe(m_powerSubscription);
    }
    m_powerSubscription = 0;
    const float delay = m_finalTargetsConfig != nullptr ? m_finalTargetsConfig->HideAimBarDelay() : 0.0f;
    m_aimBarSequence.Kill();
    m_aimBarSequence = engine::Sequence::Create();
    // The power is captured now and used after the delay, when the bar hides and the throw
    // follows.
    m_aimBarSequence.AppendInterval(delay).AppendCallback([this, powerFactor] {
        if (GamePanel* panel = HudPanel()) {
            panel->HideCatapultBar();
        }
        if (FinalController* final = GetFinalController()) {
            final->ThrowPerson(powerFactor);
        }
    });
    m_aimBarSequence.SetTarget(Lifetime());
}

void CustomLevelInfo::OnFinalFinished(bool isWin) {
    // A second report within the pause replaces the first, so a single outcome is played.
    m_finalOutcomeRoutine.Stop();
    m_finalOutcomeRoutine = StartRoutine(FinalOutcome(isWin));
}

engine::Routine CustomLevelInfo::FinalOutcome(bool isWin) {
    co_await engine::WaitForSeconds(kFinalOutcomeDelay);
    // Clears the id, which lets OnRestartFinal subscribe afresh.
    UnsubscribeFinalFinished();
    if (m_gameCoreDataModel != nullptr && m_gameCoreDataModel->LastSessionData() != nullptr) {
        // The level counts as won whether or not the throw hit.
        m_gameCoreDataModel->LastSessionData()->IsWin = true;
    }
    if (isWin) {
        if (LevelResult != nullptr) {
            LevelResult->OnLevelComplete();
        }
        co_return;
    }
    if (Player* player = GetPlayer(); player != nullptr && player->PersonMesh() != nullptr) {
        player->PersonMesh()->DestroyFlyFx();
    }
    SetCameraTrigger("final_lose");
    if (UIManager != nullptr) {
        auto data = std::make_shared<LoseFinalPanelData>();
        // The panel may outlive the level, hence the handle instead of a bare this.
        data->EventRestartFinal = [self = engine::Handle<CustomLevelInfo>(this)] {
            if (CustomLevelInfo* level = self.Get()) {
                level->OnRestartFinal();
            }
        };
        data->SoftMoneyProfit = m_gameConfig != nullptr ? m_gameConfig->NumberCoinsForCompletedLevel() : 0.0;
        UIManager->ShowPanel(ui::UIPanels::LoseFinalPanel, data);
    }
}

void CustomLevelInfo::OnRestartFinal() {
    Player* player = GetPlayer();
    if (player != nullptr && player->PersonMesh() != nullptr) {
        player->PersonMesh()->SwitchToCatapultState();
    }
    SubscribeFinalFinished();
    if (FinalController* final = GetFinalController()) {
        final->Reinit();
        final->SetPlayer(player, false);
    }
    if (m_gameConfig != nullptr) {
        SetTimeScale(1.0f, m_gameConfig->SlowMoOutDuration(), m_gameConfig->SlowMoOutEase());
    }
    // No sit listener is added on a retry; this callback takes its place and arms the next throw.
    SetTransactPanelOpen(true, [self = engine::Handle<CustomLevelInfo>(this)] {
        if (CustomLevelInfo* level = self.Get()) {
            level->OnPlayerSitFinished();
        }
    });
}

void CustomLevelInfo::OnSessionArgsFill(SessionArgs& session) {
    // The base must run first: it assigns the profit, and the final's coins are added on top. A
    // base of 130 and a final of 50 give 180; the other way round the 50 would be overwritten.
    FightLevelInfo::OnSessionArgsFill(session);
    FinalController* final = GetFinalController();
    if (final == nullptr || GameDataModel == nullptr ||
        GameDataModel->Data().CurrentFinalTargetRemainingParts != 0) {
        return;
    }
    auto money = session.GetOrCreateWidgetArgs<MoneyProfitData>();
    money->SoftMoneyProfit += final->SoftMoneyProfit();
    if (m_finalTargetsConfig != nullptr) {
        money->Multiplier = m_finalTargetsConfig->SoftMoneyMultiplier();
    }
}

} // namespace game
