/*
 * Ends a lost level, either by replaying it or by going back to the menu.
 * PreConfigurateSessionData copies the restarts left into the session, and OnEnter writes one less
 * back to the state machine. Both ways out end in a trigger: a restart sets it directly, the menu
 * return only through m_returnToMenu, after the profile is saved. The two guards,
 * m_restartRequested and m_returnToMenu, are armed again on each entry.
 */
#include "game/loop/CustomLevelFailState.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "framework/ads/IAds.h"
#include "framework/analytics/IAnalytics.h"
#include "framework/profile/User.h"
#include "game/loop/GameCoreDataModel.h"
#include "game/loop/GameStateConstants.h"

namespace game {
namespace {

const auto kType = engine::TypeRegistration<CustomLevelFailState>("CustomLevelFailState")
                       .FullName("Quarn.GameCore.Gameplay.States.LevelEnd.CustomLevelFailState")
                       .Base<LevelEndState>()
                       .Interface<engine::IInjectable>();

} // namespace

void CustomLevelFailState::InjectDependencies(engine::DiContainer& container) {
    LevelEndState::InjectDependencies(container);
    Analytics = container.TryResolve<framework::IAnalytics>();
    Ads = container.TryResolve<framework::IAds>();
    AudioMixer = container.TryResolve<engine::AudioMixer>();
}

void CustomLevelFailState::PreConfigurateSessionData(SessionArgs& sessionArgs) {
    sessionArgs.IsWin = false;
    sessionArgs.RestartsCount = GetInteger(GameStateConstants::Parameters::Restarts);
}

void CustomLevelFailState::OnEnter() {
    LevelEndState::OnEnter();
    m_returnToMenu.Reset();
    m_restartRequested = false;
    const std::shared_ptr<SessionArgs>& session = GameCoreDataModel->LastSessionData();
    // Without a result screen nobody asks for the way on: the failed level returns to the menu.
    if (!TryShowResultScreen()) {
        OnReturnToMenu();
    }
    // With 2 restarts left the session keeps 2 and the parameter becomes 1. At 0 nothing is
    // written, so the parameter does not go negative here.
    if (session->RestartsCount > 0) {
        SetInteger(GameStateConstants::Parameters::Restarts, session->RestartsCount - 1);
    }
}

void CustomLevelFailState::OnLevelRestart() {
    // A second press during the same entry would count another attempt and set the trigger again.
    if (m_restartRequested) {
        return;
    }
    m_restartRequested = true;
    engine::Log::Warning("CustomLevelFailState -> OnLevelRestart");
    User->IncAttemptsCount();
    SetTrigger(GameStateConstants::OnLevelRestart);
}

void CustomLevelFailState::OnReturnToMenu() {
    // When Begin refuses, the event, the sub-level reset and the save are skipped too, so they are
    // not repeated for one return.
    if (!m_returnToMenu.Begin(AudioMixer.get())) {
        return;
    }
    OnTrackFailEvent();
    User->Data().CurrentSubLevel.SetValue(0);
    User->Save();
    m_returnToMenu.ShowInterstitial(Ads, "after_level_failed",
                                    [this] { SetTrigger(GameStateConstants::ToMenu); });
}

void CustomLevelFailState::OnTrackFailEvent() {
    if (Analytics == nullptr) {
        return;
    }
    framework::AnalyticsParameters parameters;
    parameters.Set("attempts_count", User->Data().AttemptsCount);
    Analytics->CustomEvent("game_fail_level", parameters);
}

void CustomLevelFailState::OnExit() {
    m_returnToMenu.Reset();
    LevelEndState::OnExit();
}

} // namespace game
