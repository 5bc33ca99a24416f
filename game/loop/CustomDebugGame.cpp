#include "game/loop/CustomDebugGame.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/debug/DebugOptionContainer.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineRunner.h"
#include "engine/routines/RoutineWait.h"
#include "framework/profile/User.h"
#include "game/levels/LevelsConfig.h"
#include "game/levels/LevelsConfigAssets.h"
#include "game/loop/GameCoreConfig.h"

namespace game {
namespace {

constexpr const char* kCategory = "Level";

std::string Joined(const std::vector<std::string>& items, const std::string& separator) {
    std::string text;
    for (const std::string& item : items) {
        text += (text.empty() ? "" : separator) + item;
    }
    return text;
}

} // namespace

void CustomDebugGame::Inject(engine::DiContainer& container) {
    GameCoreConfig = container.TryResolve<game::GameCoreConfig>();
    User = container.TryResolve<framework::User>();
    m_assets = container.TryResolve<engine::AssetDatabase>();
}

int CustomDebugGame::LevelNumber() const {
    return User != nullptr ? User->Data().CurrentLevelIndex.Value() + 1 : 0;
}

void CustomDebugGame::SetLevelNumber(int value) {
    if (User != nullptr) {
        User->Data().CurrentLevelIndex.SetValue(value - 1);
    }
}

std::string CustomDebugGame::SubLevelIds() const {
    if (User == nullptr || GameCoreConfig == nullptr || GameCoreConfig->GetLevelsConfig() == nullptr) {
        return {};
    }
    return Joined(
        GameCoreConfig->GetLevelsConfig()->GetLevelConfig(User->Data().CurrentLevelIndex.Value()).SubLevels,
        "\n\r");
}

std::vector<std::string> CustomDebugGame::CheckSubLevel(const std::string& subLevelId) const {
    const LevelsConfigAssets* catalogue = GameCoreConfig->GetLevelsConfigAssets().get();
    const int index = catalogue != nullptr ? catalogue->IndexOf(subLevelId) : -1;
    if (index < 0) {
        return {subLevelId + "[ec:levels does not contain this sublevel!]"};
    }
    const engine::AssetReference reference = catalogue->GetLevel(subLevelId);
    if (!reference.RuntimeKeyIsValid()) {
        return {subLevelId + "[ec:RuntimeKey Is not Valid]"};
    }
    // The asset system's answer about the asset: a key it cannot find is its failure.
    if (m_assets != nullptr && m_assets->Catalog().Find(reference.RuntimeKey()) == nullptr) {
        return {"<color=#ff00ff>" + subLevelId + "</color>[ec:no asset at '" + reference.RuntimeKey() +
                "' in the catalog]"};
    }
    return {};
}

void CustomDebugGame::CheckLevelsResources() {
    if (GameCoreConfig == nullptr) {
        engine::Log::Error("ERROR: CustomDebugGame -> GameCoreConfig is NULL!");
        return;
    }
    engine::Engine* running = engine::Engine::Current();
    if (running == nullptr || m_checking != nullptr) {
        return;
    }
    m_checking = std::make_shared<int>(0);
    auto check = [](CustomDebugGame* self) -> engine::Routine {
        std::vector<std::string> errors;
        const auto levels = self->GameCoreConfig->GetLevelsConfig();
        const std::vector<LevelsConfig::LevelConfig> list =
            levels != nullptr ? levels->Levels : std::vector<LevelsConfig::LevelConfig>{};
        for (const LevelsConfig::LevelConfig& level : list) {
            for (const std::string& subLevel : level.SubLevels) {
                for (std::string& error : self->CheckSubLevel(subLevel)) {
                    errors.push_back(std::move(error));
                }
                co_await engine::NextFrame();
            }
        }
        if (errors.empty()) {
            engine::Log::Info("<color=#00ff00>levels_config is GOOD!</color>");
        } else {
            engine::Log::Error("ERROR: CheckLevelsResources: errorLevels=<color=#ffff00>[" +
                               Joined(errors, ", ") + "]</color>");
        }
        self->m_checking = nullptr;
    };
    running->Routines().Start(check(this), engine::RoutineOwner{m_checking, this, "CustomDebugGame"});
}

std::shared_ptr<engine::DebugOptionContainer> CustomDebugGame::Options() {
    auto options = std::make_shared<engine::DebugOptionContainer>();
    options->AddInt(
        kCategory, "LevelNumber", [this] { return LevelNumber(); }, [this](int v) { SetLevelNumber(v); });
    options->AddString(kCategory, "SubLevelIds", [this] { return SubLevelIds(); });
    options->AddButton(kCategory, "CheckLevelsResources", [this] { CheckLevelsResources(); });
    return options;
}

} // namespace game
