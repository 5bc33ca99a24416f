#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateMachine.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/di/IInjectable.h"
#include "engine/signals/SignalBus.h"
#include "engine/store/MemoryKeyValueStore.h"
#include "engine/time/ManualClock.h"
#include "framework/ads/AdsEvents.h"
#include "framework/ads/IAds.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/analytics/IAnalytics.h"
#include "framework/data/DataModel.h"
#include "game/levels/AbstractCustomLevelInfo.h"
#include "game/levels/LevelsConfig.h"
#include "game/loop/CustomGameCoreModule.h"
#include "game/loop/CustomLevelCompleteState.h"
#include "game/loop/CustomLevelFailState.h"
#include "game/loop/GameCoreConfig.h"
#include "game/loop/GameCoreDataModel.h"
#include "game/loop/LevelFailState.h"
#include "game/loop/MenuPanelData.h"
#include "game/loop/StateManagerProxy.h"
#include "tests/support/framework/DataContainer.h"
#include "tests/support/framework/EventLog.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game::testing {

/// An ad service whose interstitials show when asked to; records the placements asked for.
class InterstitialAds : public framework::IAds {
public:
    // Decides both whether an interstitial is reported as available and whether showing one
    // succeeds.
    bool showInterstitials = true;
    std::vector<std::string> placements;

    framework::AdsEvents& Events() override { return m_events; }
    bool IsSkipRewardedVideo() const override { return false; }
    void SetIsSkipRewardedVideo(bool) override {}
    bool IsRewardedVideoAvailable() override { return true; }
    bool IsSkipInterstitial() const override { return false; }
    void SetIsSkipInterstitial(bool) override {}
    bool IsInterstitialAvailable() override { return showInterstitials; }
    // Calls none of its callbacks, so code waiting for a rewarded video gets no answer here.
    void TryShowRewardedVideo(Callback, Callback, Callback, ErrorCallback, const std::string&) override {}
    bool ShowInterstitial(const std::string& placement) override {
        // Recorded before the answer, so a refused request is listed too.
        placements.push_back(placement);
        return showInterstitials;
    }
    void DisplayBanner() override {}
    void HideBanner() override {}
    void ClearInterstitialTimer() override { ++timerClears; }
    void StopInterstitialCooldown() override {}
    void OnShareAdsDataValueSet(framework::AnalyticsStatus) override {}

    /// The shown interstitial closes.
    void Close() { m_events.EventInterstitialAdClosed.Invoke(); }
    /// Listeners still waiting for an interstitial to end.
    std::size_t Listeners() const {
        // Adds up the closed and show-failed listeners. Code that waits on both counts as 2, and a
        // return to 0 shows that it removed them.
        return m_events.EventInterstitialAdClosed.Count() + m_events.EventInterstitialAdShowFailed.Count();
    }
    int timerClears = 0;

private:
    framework::AdsEvents m_events;
};

using framework::testing::EventLog;

/// A level object that says which kind of level it is.
class ProbeLevel : public AbstractCustomLevelInfo {
public:
    // A plain fight level by default. The one flag answers both fight questions, so a fight level
    // that is not a main one cannot be set up here.
    bool fight = true;
    bool bonus = false;
    bool IsFightLevel() const override { return fight; }
    bool IsMainFightLevel() const override { return fight; }
    bool IsBonusLevel() const override { return bonus; }
};

/// The game's level-end states with the result screen stood in for: it "shows" while resultScreen is set.
class ProbeLevelCompleteState : public CustomLevelCompleteState {
public:
    // Static because the state machine creates the states from their type names, and a test has no
    // instance to configure. The values outlive a test, so the LoopWorld constructor sets them
    // back.
    static inline bool resultScreen = true;
    static inline int resultScreenShows = 0;

protected:
    bool TryShowResultScreen() override {
        // Counts attempts, including those that return false.
        ++resultScreenShows;
        return resultScreen;
    }
};
class ProbeLevelFailState : public CustomLevelFailState {
protected:
    bool TryShowResultScreen() override {
        // Shares the switch and the counter of the complete state, so resultScreenShows is the sum
        // over both kinds of level end.
        ++ProbeLevelCompleteState::resultScreenShows;
        return ProbeLevelCompleteState::resultScreen;
    }
};
/// The framework's fail state with the result screen stood in for.
class ProbeFrameworkFailState : public LevelFailState {
protected:
    // Always succeeds and leaves the shared counter alone. It is not part of StandInResultScreen,
    // so a test has to name it in its own replacements.
    bool TryShowResultScreen() override { return true; }
};

/// The game core module's default event parameters, without the module's scene around it.
class ProbeModule : public CustomGameCoreModule {
public:
    // Hands over what DefaultParameters needs directly, as this module is not injected by
    // LoopWorld.
    void Use(std::shared_ptr<framework::User> user, std::shared_ptr<GameCoreConfig> config,
             framework::IAnalytics& analytics) {
        m_user = std::move(user);
        Config = std::move(config);
        // The filler keeps a pointer to this module, so the module must still exist whenever an
        // event with default parameters is sent.
        analytics.ParametersFiller().push_back(
            [this](std::optional<framework::AnalyticsParameters> parameters) {
                return DefaultParameters(std::move(parameters));
            });
    }
};

// An inline variable is one object for the whole program, so including this header in several
// sources still registers the type once.
inline const auto kProbeModule =
    engine::TypeRegistration<ProbeModule>("ProbeModule").Base<CustomGameCoreModule>();
inline const auto kProbeLevel = engine::TypeRegistration<ProbeLevel>("ProbeLevel")
                                    .Base<AbstractCustomLevelInfo>()
                                    .Interface<engine::IInjectable>();
// The name must equal the replacement in StandInResultScreen, and the injectable interface belongs
// to what the state offers after the swap.
inline const auto kProbeComplete =
    engine::TypeRegistration<ProbeLevelCompleteState>("ProbeLevelCompleteState")
        .Base<CustomLevelCompleteState>()
        .Interface<engine::IInjectable>();
inline const auto kProbeFrameworkFail =
    engine::TypeRegistration<ProbeFrameworkFailState>("ProbeFrameworkFailState")
        .Base<LevelFailState>()
        .Interface<engine::IInjectable>();
inline const auto kProbeFail = engine::TypeRegistration<ProbeLevelFailState>("ProbeLevelFailState")
                                   .Base<CustomLevelFailState>()
                                   .Interface<engine::IInjectable>();

/// The game's state graph from the content, run on its own over a container with the game's services; the
/// level loader and panels are left out.
class LoopWorld {
public:
    /// Behaviours of the content's graph replaced by others, by type name.
    using Replacements = std::map<std::string, std::string>;
    /// The level-end states with the result screen stood in for.
    static Replacements StandInResultScreen() {
        // Left is the name in the content's graph, right the registered probe that takes its
        // place.
        return {{"CustomLevelCompleteState", "ProbeLevelCompleteState"},
                {"CustomLevelFailState", "ProbeLevelFailState"}};
    }

    /// levels: the sub-level ids of each level. standInResultScreen swaps the level-end states for the
    /// probes above.
    explicit LoopWorld(std::vector<std::vector<std::string>> levels, bool standInResultScreen = true)
        : LoopWorld(std::move(levels), standInResultScreen ? StandInResultScreen() : Replacements{}) {}

    // Takes any set of swaps; the other constructor ends up here as well. The order matters:
    // bindings, FinishInstall, graph, injection of the behaviours, then the level object.
    LoopWorld(std::vector<std::vector<std::string>> levels, const Replacements& replacements)
        : engine(std::make_unique<engine::ManualClock>(0.02f)),
          data(std::make_shared<engine::MemoryKeyValueStore>()) {
        // Clears what an earlier test left in the statics.
        ProbeLevelCompleteState::resultScreen = true;
        ProbeLevelCompleteState::resultScreenShows = 0;
        auto levelsConfig = std::make_shared<LevelsConfig>();
        for (std::size_t i = 0; i < levels.size(); ++i) {
            // Ids count from 1: the levels {{"a", "b"}, {"c"}} become "level_1" with two
            // sub-levels and "level_2" with one.
            levelsConfig->Levels.push_back({"level_" + std::to_string(i + 1), true, levels[i]});
        }
        config->SetLevelsConfig(levelsConfig);
        config->LevelPreLoads = false;
        config->Restarts = 1;
        // A child of the data container, so the states can also be given the profile and the store
        // bound there.
        container = data.Container().CreateSubContainer("Game");
        container->Bind<engine::SignalBus>().FromInstance(signals);
        container->BindInterfacesAndSelfTo<StateManagerProxy>().FromInstance(hub);
        container->Bind<GameCoreConfig>().FromInstance(config);
        container->Bind<framework::IAds>().FromInstance(ads);
        container->Bind<framework::IAnalytics>().FromInstance(analytics);
        container->Bind<engine::AudioMixer>().FromInstance(mixer);
        // Must come before FinishInstall. The model is kept so that tests can read the loop's own
        // saved data.
        gameCore = framework::DataModel::BindData<GameCoreDataModel>(*container);
        signals->DeclareSignal<SessionArgsSignal>().OptionalSubscriber();
        container->FinishInstall();

        std::ifstream file(std::string(BLOCKBOUT_CONTENT_DIR) + "/animators/GameStates.json");
        // Parsing throws when the file is missing or is not valid JSON, so the test fails here and
        // not later with an empty graph.
        nlohmann::json graph = nlohmann::json::parse(file);
        // Only the first layer is searched for replacements.
        for (auto& state : graph["layers"][0]["states"]) {
            for (auto& behaviour : state["behaviours"]) {
                if (const auto found = replacements.find(behaviour.get<std::string>());
                    found != replacements.end()) {
                    // Writes through a reference into the parsed graph, so the swap has to happen
                    // before the controller is built from it.
                    behaviour = found->second;
                }
            }
        }
        std::string error;
        auto controller = engine::AnimatorController::FromJson(graph, error);
        machine = std::make_unique<engine::AnimatorStateMachine>(
            std::make_shared<const engine::AnimatorController>(std::move(*controller)));
        for (engine::StateMachineBehaviour* behaviour : machine->Behaviours()) {
            // Behaviours without dependencies do not implement the interface and are skipped.
            if (auto* injectable = dynamic_cast<engine::IInjectable*>(behaviour)) {
                injectable->InjectDependencies(*container);
            }
        }
        levelObject = engine::GameObject::Create("Level");
        level = levelObject->AddComponent<ProbeLevel>();
        level->InjectDependencies(*container);
        module = levelObject->AddComponent<ProbeModule>();
        // The module gets the same profile, config and event log as the states, so its default
        // parameters describe the run under test.
        module->Use(data.GetUser(), config, *analytics);
    }
    ~LoopWorld() {
        // The machine goes first, because its behaviours hold services from the container. The
        // parent container is disposed later, when data is destroyed.
        machine.reset();
        container->Dispose();
    }

    /// Steps the engine (routines) and the graph, frames times.
    void Frames(int frames = 3) {
        for (int i = 0; i < frames; ++i) {
            // The engine goes first, so a routine that finishes in this step is seen by the graph
            // in the same frame. The graph gets the 0.02 that was given to the clock; the default
            // of 3 frames moves it by 0.06.
            engine.Step();
            machine->Update(0.02f);
        }
    }
    std::string State() const { return machine->GetCurrentStateInfo(0).name; }
    // The live data in memory, which may be ahead of what Saved returns.
    framework::UserModel& Profile() { return data.GetUser()->Data(); }
    /// The level object is shown, as the loader would do at a sub-level start.
    void ShowLevel() { level->Initialize(nullptr); }
    /// The profile as saved.
    nlohmann::json Saved() {
        // The "{}" default gives an empty object when nothing has been saved yet, where an empty
        // string would make the parser throw.
        return nlohmann::json::parse(
            data.Container().Resolve<engine::KeyValueStore>()->GetString(framework::testing::UserKey, "{}"));
    }

    // Declared first, so it is built before the other members and destroyed after them.
    engine::Engine engine;
    framework::testing::DataStart data;
    std::shared_ptr<engine::SignalBus> signals = std::make_shared<engine::SignalBus>();
    std::shared_ptr<StateManagerProxy> hub = std::make_shared<StateManagerProxy>();
    std::shared_ptr<GameCoreConfig> config = std::make_shared<GameCoreConfig>();
    std::shared_ptr<InterstitialAds> ads = std::make_shared<InterstitialAds>();
    std::shared_ptr<EventLog> analytics = std::make_shared<EventLog>();
    std::shared_ptr<engine::AudioMixer> mixer = std::make_shared<engine::AudioMixer>();
    std::shared_ptr<GameCoreDataModel> gameCore;
    std::shared_ptr<engine::DiContainer> container;
    std::unique_ptr<engine::AnimatorStateMachine> machine;
    // Plain pointers to objects this class does not delete; they are set at the end of the
    // constructor.
    engine::GameObject* levelObject = nullptr;
    ProbeLevel* level = nullptr;
    ProbeModule* module = nullptr;
};

} // namespace game::testing
