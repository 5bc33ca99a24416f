/*
 * Builds a group of debug options whose callbacks act on the game's services. Inject resolves the
 * services with TryResolve, and Options wraps them in getters and button actions that check their
 * service for null when they run, not when the group is built. The level helpers share the
 * profile's level index and sub-level, so changing the level number also changes which level
 * LevelId names and ReloadLevel shows.
 */
#include "game/loop/DebugGame.h"

#include "engine/debug/DebugOptionContainer.h"
#include "engine/di/DiContainer.h"
#include "framework/ads/IAds.h"
#include "framework/analytics/IAnalytics.h"
#include "framework/modules/ModulesController.h"
#include "framework/profile/User.h"
#include "game/levels/LevelLoader.h"
#include "game/levels/LevelsConfig.h"
#include "game/loop/GameCoreConfig.h"
#include "game/loop/ILevelResult.h"

namespace game {
namespace {

constexpr const char* kCategory = "Game";

} // namespace

// May run before or after Options, since the callbacks read these members through this at the
// moment of use.
void DebugGame::Inject(engine::DiContainer& container) {
    ModulesController = container.TryResolve<framework::ModulesController>();
    LevelResult = container.TryResolve<ILevelResult>();
    Ads = container.TryResolve<framework::IAds>();
    Analytics = container.TryResolve<framework::IAnalytics>();
    GameCoreConfig = container.TryResolve<game::GameCoreConfig>();
    User = container.TryResolve<framework::User>();
    LevelLoader = container.TryResolve<game::LevelLoader>();
}

int DebugGame::LevelNumber() const {
    // The profile's index starts at 0 and the shown number at 1, so index 4 reads as 5. A result
    // of 0 for a missing profile cannot be confused with the first level.
    return User != nullptr ? User->Data().CurrentLevelIndex.Value() + 1 : 0;
}

void DebugGame::SetLevelNumber(int value) {
    if (User != nullptr) {
        // The reverse of LevelNumber: entering 5 stores index 4. Nothing is saved here; the
        // UserSave button does that.
        User->Data().CurrentLevelIndex.SetValue(value - 1);
    }
}

// Gives an empty string when the profile, the core config or its level list is missing.
std::string DebugGame::LevelId() const {
    if (User == nullptr || GameCoreConfig == nullptr || GameCoreConfig->GetLevelsConfig() == nullptr) {
        return {};
    }
    return GameCoreConfig->GetLevelsConfig()->GetLevelConfig(User->Data().CurrentLevelIndex.Value()).LevelId;
}

// Shows the sub-level the profile points at, without touching the profile or the state machine.
void DebugGame::ReloadLevel() {
    if (User == nullptr || GameCoreConfig == nullptr || GameCoreConfig->GetLevelsConfig() == nullptr ||
        LevelLoader == nullptr) {
        return;
    }
    const auto level =
        GameCoreConfig->GetLevelsConfig()->GetLevelConfig(User->Data().CurrentLevelIndex.Value());
    const int sub = User->Data().CurrentSubLevel.Value();
    // With 3 sub-levels only 0 to 2 pass. The profile can hold the count itself once the last
    // sub-level is done, and that would index past the end.
    if (sub < 0 || sub >= static_cast<int>(level.SubLevels.size())) {
        return;
    }
    // The reference points into the local level, which lives until the function returns, so it
    // stays valid through Show.
    const std::string& id = level.SubLevels[static_cast<std::size_t>(sub)];
    // Only a different level is hidden first; if the wanted one is already showing, Show is called
    // on it directly.
    if (LevelLoader->IsLevelShowed() && !LevelLoader->IsLevel(id)) {
        LevelLoader->TryHideCurrentLevel();
    }
    LevelLoader->Show(id);
}

// The callbacks capture a plain this, so the DebugGame must outlive the returned container and
// whatever keeps its callbacks.
std::shared_ptr<engine::DebugOptionContainer> DebugGame::Options() {
    auto options = std::make_shared<engine::DebugOptionContainer>();
    options->AddBool(
        kCategory, "IsSkipRewardedVideo", [this] { return Ads != nullptr && Ads->IsSkipRewardedVideo(); },
        [this](bool v) {
            if (Ads != nullptr) {
                Ads->SetIsSkipRewardedVideo(v);
            }
        });
    options->AddBool(
        kCategory, "IsSkipInterstitial", [this] { return Ads != nullptr && Ads->IsSkipInterstitial(); },
        [this](bool v) {
            if (Ads != nullptr) {
                Ads->SetIsSkipInterstitial(v);
            }
        });
    // Turns an action on IAds into a button callback with the null check built in. The action is
    // copied into the callback, because the temporary lambda passed in is gone by the time a
    // button is pressed.
    auto ads = [this](auto action) {
        return [this, action] {
            if (Ads != nullptr) {
                action(*Ads);
            }
        };
    };
    options->AddButton(kCategory, "ShowRewardedVideo",
                       ads([](framework::IAds& a) { a.TryShowRewardedVideo({}, {}, {}, {}, {}); }));
    options->AddButton(kCategory, "DisplayBanner", ads([](framework::IAds& a) { a.DisplayBanner(); }));
    options->AddButton(kCategory, "HideBanner", ads([](framework::IAds& a) { a.HideBanner(); }));
    options->AddButton(kCategory, "ShowInterstitial", ads([](framework::IAds& a) { a.ShowInterstitial(); }));
    options->AddButton(kCategory, "ClearInterstitialTimer",
                       ads([](framework::IAds& a) { a.ClearInterstitialTimer(); }));
    options->AddButton(kCategory, "TestEvent", [this] {
        if (Analytics != nullptr) {
            Analytics->CustomEvent("test_event", std::nullopt, framework::AnalyticsType::All, true);
        }
    });
    // Coins pass through the option as a float, and unlike the level number an edit is saved at
    // once.
    options->AddFloat(
        kCategory, "CoinsCount",
        [this] { return User != nullptr ? static_cast<float>(User->CoinsCount()) : 0.0f; },
        [this](float v) {
            if (User != nullptr) {
                User->SetCoinsCount(v);
                User->Save();
            }
        });
    options->AddInt(
        kCategory, "LevelNumber", [this] { return LevelNumber(); }, [this](int v) { SetLevelNumber(v); });
    options->AddString(kCategory, "LevelId", [this] { return LevelId(); });
    // Takes a pointer to an ILevelResult method, so one null-checked wrapper serves the complete,
    // fail and restart buttons. The call goes through the object's virtual table if the method is
    // virtual.
    auto result = [this](void (ILevelResult::*request)()) {
        return [this, request] {
            if (LevelResult != nullptr) {
                (LevelResult.get()->*request)();
            }
        };
    };
    options->AddButton(kCategory, "CompleteLevel", result(&ILevelResult::OnLevelComplete));
    options->AddButton(kCategory, "FailLevel", result(&ILevelResult::OnLevelFail));
    options->AddButton(kCategory, "RestartLevel", result(&ILevelResult::OnLevelRestart));
    options->AddButton(kCategory, "ReloadLevel", [this] { ReloadLevel(); });
    // The text is both the button's label and the name given to TryShowModule. Capturing the
    // pointer by value is enough, as string literals live for the whole program.
    for (const char* module : {"FortuneWheelModule", "BonusProgressGiftModule", "GiftsModule"}) {
        options->AddButton(kCategory, module, [this, module] {
            if (ModulesController != nullptr) {
                ModulesController->TryShowModule(module);
            }
        });
    }
    options->AddButton(kCategory, "UserSave", [this] {
        if (User != nullptr) {
            User->Save();
        }
    });
    return options;
}

} // namespace game
