/*
 * Connects the game core to the framework's loading, analytics and debug console. Injection
 * fetches the services, then OnInit offers the debug options and adds a filler that puts the
 * player's progress on analytics parameters. The loading state is looked up again on demand, since
 * it can appear later than the module. On shutdown the option containers are taken out of the
 * console before the base class finishes.
 */
#include "game/loop/CustomGameCoreModule.h"

#include "engine/core/TypeRegistry.h"
#include "engine/debug/DebugConsole.h"
#include "engine/debug/DebugOptionContainer.h"
#include "engine/di/DiContainer.h"
#include "framework/analytics/IAnalytics.h"
#include "framework/profile/User.h"
#include "game/levels/LevelsConfig.h"
#include "game/loop/CustomDebugGame.h"
#include "game/loop/DebugGame.h"
#include "game/loop/GameCoreConfig.h"
#include "game/loop/ILoadingState.h"

#include <algorithm>

namespace game {
namespace {

const auto kType = engine::TypeRegistration<CustomGameCoreModule>("CustomGameCoreModule")
                       .FullName("Quarn.GameCore.Main.CustomGameCoreModule")
                       .Base<framework::Module>()
                       .Interface<framework::IModuleLoadingWaiter>();

} // namespace

void CustomGameCoreModule::InjectMembers(engine::DiContainer& container) {
    Module::InjectMembers(container);
    // This may well give null at this point; NeedWaitLoadingScreen repeats the lookup.
    m_loadingState = container.TryResolve<ILoadingState>();
    m_analytics = container.TryResolve<framework::IAnalytics>();
    m_user = container.TryResolve<framework::User>();
    Config = container.TryResolve<GameCoreConfig>();
}

void CustomGameCoreModule::OnInit() {
    Module::OnInit();
    InitDebug();
    if (m_analytics != nullptr) {
        // The filler captures this and reads the profile when it is called, so the values are
        // those of that moment and not of start-up.
        m_analytics->ParametersFiller().push_back(
            [this](std::optional<framework::AnalyticsParameters> parameters) {
                return DefaultParameters(std::move(parameters));
            });
    }
}

bool CustomGameCoreModule::NeedWaitLoadingScreen() const {
    // The loading state is bound once the game scene has loaded, after this module was injected.
    if (m_loadingState == nullptr && Container() != nullptr) {
        m_loadingState = Container()->TryResolve<ILoadingState>();
    }
    // An unbound loading state counts as no reason to wait, so the answer is false until one is
    // found and true only while it is incomplete.
    return m_loadingState != nullptr && !m_loadingState->IsComplete();
}

framework::AnalyticsParameters
CustomGameCoreModule::DefaultParameters(std::optional<framework::AnalyticsParameters> parameters) const {
    // Works on a copy, or on a new set when none is given. Without a profile the copy is returned
    // with nothing added.
    framework::AnalyticsParameters filled = parameters.value_or(framework::AnalyticsParameters{});
    if (m_user != nullptr) {
        filled.Set("level_number", m_user->Data().CurrentLevelNumber);
        filled.Set("sublevel_id", GetSublevelId());
        filled.Set("coins", m_user->CoinsCount());
    }
    return filled;
}

std::string CustomGameCoreModule::GetSublevelId() const {
    if (m_user == nullptr || Config == nullptr || Config->GetLevelsConfig() == nullptr) {
        return {};
    }
    const framework::UserModel& profile = m_user->Data();
    const int number = profile.CurrentLevelNumber;
    // CurrentLevelNumber is one-based and the configuration is indexed from zero, hence the minus
    // one.
    const LevelsConfig::LevelConfig config = Config->GetLevelsConfig()->GetLevelConfig(number - 1);
    const int count = static_cast<int>(config.SubLevels.size());
    // Leaving here on an empty list also keeps the clamp below valid, as its upper bound would
    // otherwise be -1.
    if (count == 0) {
        return {};
    }
    // While level 5 is played the index is 4, so 5 equals 4 + 1 and the current sub-level is used.
    // After the win CustomLevelCompleteState moves the index to 5 while the number is still 5; 5
    // differs from 6, and with three sub-levels index 2, the last, is taken.
    const int i =
        number == profile.CurrentLevelIndex.Value() + 1 ? profile.CurrentSubLevel.Value() : count - 1;
    // The clamp covers a saved sub-level beyond the list: 3 with three sub-levels becomes 2.
    return config.SubLevels[static_cast<std::size_t>(std::clamp(i, 0, count - 1))];
}

void CustomGameCoreModule::InitDebug() {
    const auto container = Container();
    const auto console = container != nullptr ? container->TryResolve<engine::DebugConsole>() : nullptr;
    // The debug options can change progress, so they exist only while the console is on.
    if (console == nullptr || !console->Enabled() || m_debugGame != nullptr) {
        return;
    }
    m_debugGame = std::make_shared<DebugGame>();
    m_debugGame->Inject(*container);
    m_debugOptions.push_back(m_debugGame->Options());
    // The level options live here too, so they are listed once and kept while the game runs.
    m_customDebugGame = std::make_shared<CustomDebugGame>();
    m_customDebugGame->Inject(*container);
    m_debugOptions.push_back(m_customDebugGame->Options());
    for (const auto& options : m_debugOptions) {
        console->AddContainer(options);
    }
}

void CustomGameCoreModule::OnDeInit() {
    // The options call into this module's services: they leave the console with it.
    const auto container = Container();
    const auto console = container != nullptr ? container->TryResolve<engine::DebugConsole>() : nullptr;
    // The containers are released even when the console can no longer be found.
    for (const auto& options : m_debugOptions) {
        if (console != nullptr) {
            console->RemoveContainer(*options);
        }
    }
    m_debugOptions.clear();
    Module::OnDeInit();
}

void CustomGameCoreModule::PinDebugCategory(const std::string& category) {
    const auto container = Container();
    const auto console = container != nullptr ? container->TryResolve<engine::DebugConsole>() : nullptr;
    if (console == nullptr) {
        return;
    }
    // Pins the options the console holds under the category at this moment; ones added later are
    // not affected.
    for (engine::DebugOption* option : console->OptionsIn(category)) {
        console->Pin(*option);
    }
}

} // namespace game
