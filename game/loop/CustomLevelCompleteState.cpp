/*
 * Handles a won level from its entry to the way out. OnEnter does the whole bookkeeping in one
 * pass: it notes the kind of level, advances and saves the profile, prepares the next level and
 * opens the result screen. Later requests from the hub arrive through the handlers of
 * BaseGameState and lead on to the next level, a replay or the menu. The steps of OnEnter depend
 * on their order, since several read values that a later one changes.
 */
#include "game/loop/CustomLevelCompleteState.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "framework/ads/IAds.h"
#include "framework/analytics/IAnalytics.h"
#include "framework/gamedata/GameDataModel.h"
#include "framework/profile/User.h"
#include "game/levels/AbstractCustomLevelInfo.h"
#include "game/levels/LevelLoader.h"
#include "game/levels/LevelsConfig.h"
#include "game/levels/UserExtension.h"
#include "game/loop/GameCoreConfig.h"
#include "game/loop/GameCoreDataModel.h"
#include "game/loop/GameStateConstants.h"
#include "game/loop/ILevelCompleteListener.h"

namespace game {
namespace {

const auto kType = engine::TypeRegistration<CustomLevelCompleteState>("CustomLevelCompleteState")
                       .FullName("Quarn.GameCore.Gameplay.States.LevelEnd.CustomLevelCompleteState")
                       .Base<LevelEndState>()
                       .Interface<engine::IInjectable>();

} // namespace

void CustomLevelCompleteState::InjectDependencies(engine::DiContainer& container) {
    // The base call fills the services used below without being fetched here, such as User,
    // GameConfig and LevelLoader.
    LevelEndState::InjectDependencies(container);
    Analytics = container.TryResolve<framework::IAnalytics>();
    Ads = container.TryResolve<framework::IAds>();
    GameDataModel = container.TryResolve<framework::GameDataModel>();
    GameCoreConfig = container.TryResolve<game::GameCoreConfig>();
    CompleteListener = container.TryResolve<ILevelCompleteListener>();
    AudioMixer = container.TryResolve<engine::AudioMixer>();
}

void CustomLevelCompleteState::PreConfigurateSessionData(SessionArgs& sessionArgs) {
    sessionArgs.IsWin = true;
}

void CustomLevelCompleteState::OnEnter() {
    // The level's kind is read first because the level may be hidden further down, and both
    // tracking and the menu's placement need it afterwards. Without a level object both flags are
    // false.
    const AbstractCustomLevelInfo* level = CurrentLevelObject(GameDataModel.get());
    m_wasFightLevel = level != nullptr && level->IsFightLevel();
    m_wasBonusLevel = level != nullptr && level->IsBonusLevel();
    LevelEndState::OnEnter();
    // Clears what an earlier visit left, so that this visit's first menu request can begin.
    m_returnToMenu.Reset();
    framework::UserModel& profile = User->Data();
    // From here the index points to the next level, while CurrentLevelNumber is not changed in
    // this method. After level 5 the index goes from 4 to 5.
    profile.CurrentLevelIndex.SetValue(profile.CurrentLevelIndex.Value() + 1);
    if (GameConfig->UnloadLevelBeforeResult && LevelLoader != nullptr) {
        LevelLoader->TryHideCurrentLevel();
    }
    const auto levels = GameConfig->GetLevelsConfig();
    if (GameConfig->LevelPreLoads && levels != nullptr && LevelLoader != nullptr) {
        // The first sub-level of the next level is loaded ahead (not the sub-level index just played).
        const LevelsConfig::LevelConfig next = levels->GetLevelConfig(profile.CurrentLevelIndex.Value());
        // A level with no sub-levels has nothing to load, and front() on an empty list would be
        // undefined.
        if (!next.SubLevels.empty()) {
            LevelLoader->Load(next.SubLevels.front());
        }
    }
    // Tracking reads the current sub-level, so it has to come before the reset to 0; otherwise
    // each win would report 0.
    OnTrackEvent();
    profile.CurrentSubLevel.SetValue(0);
    // Saved after both changes, so the stored profile holds the new index together with sub-level
    // 0.
    User->Save();
    if (CompleteListener != nullptr) {
        CompleteListener->OnLevelComplete(profile.CurrentLevelNumber);
    }
    // With no result screen there is nobody to ask for the menu, so the state makes the request
    // itself.
    if (!TryShowResultScreen()) {
        OnReturnToMenu();
    }
}

void CustomLevelCompleteState::OnTrackEvent() {
    // Only fight levels are reported. The flag is used because the level object may already be
    // hidden.
    if (Analytics == nullptr || !m_wasFightLevel) {
        return;
    }
    framework::AnalyticsParameters parameters;
    parameters.Set("sublevel_number", User->Data().CurrentSubLevel.Value());
    parameters.Set("attempts_count", User->Data().AttemptsCount);
    Analytics->CustomEvent("game_complete_level", parameters);
}

void CustomLevelCompleteState::OnStateComplete() {
    SetTrigger(GameStateConstants::OnNext);
}

void CustomLevelCompleteState::OnLevelRestart() {
    StepBackForReplay();
}

void CustomLevelCompleteState::OnReturnToMenu() {
    // When the flow refuses to begin, the request is dropped and no second interstitial or trigger
    // follows from it.
    if (!m_returnToMenu.Begin(AudioMixer.get())) {
        return;
    }
    // The bonus test comes first and wins over a failed final. For a normal level, IsFinalFailed
    // true gives "after_final_failed"; false or no data model gives "after_result_screen".
    const bool finalFailed = GameDataModel != nullptr && GameDataModel->IsFinalFailed;
    const std::string placement = m_wasBonusLevel ? ""
                                  : finalFailed   ? "after_final_failed"
                                                  : "after_result_screen";
    // The menu trigger is not set here but handed over as a callback, so the flow decides when the
    // graph moves on.
    m_returnToMenu.ShowInterstitial(Ads, placement, [this] { SetTrigger(GameStateConstants::ToMenu); });
}

void CustomLevelCompleteState::OnExit() {
    // The flow is reset before the base class's exit step, so it does not stay begun once the
    // state has been left.
    m_returnToMenu.Reset();
    LevelEndState::OnExit();
}

} // namespace game
