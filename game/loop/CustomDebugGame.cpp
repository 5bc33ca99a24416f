/*
 * Backs the level debug options with the player's profile and the level configuration. Options
 * wraps the methods in callbacks, so values are read afresh whenever an option is queried. The
 * resource check is a routine that walks every sub-level of the level list, collects failures from
 * the catalogue and from the asset database, and logs one summary at the end. While it runs it
 * replaces the database's exception handler, and m_checking both marks it as running and ties it
 * to this object.
 */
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

// The separator goes between items and not after the last: "a" and "b" with ", " give "a, b".
std::string Joined(const std::vector<std::string>& items, const std::string& separator) {
    std::string text;
    for (const std::string& item : items) {
        text += (text.empty() ? "" : separator) + item;
    }
    return text;
}

/// Holds another exception handler in the asset database for as long as it lives.
class ExceptionHandlerSwap {
public:
    // The current handler is saved in the initializer list, before the body installs the new one.
    ExceptionHandlerSwap(engine::AssetDatabase& assets, engine::AssetDatabase::ExceptionHandler handler)
        : m_assets(assets.WeakSelf()), m_saved(assets.GetExceptionHandler()) {
        assets.SetExceptionHandler(std::move(handler));
    }
    ExceptionHandlerSwap(const ExceptionHandlerSwap&) = delete;
    ExceptionHandlerSwap& operator=(const ExceptionHandlerSwap&) = delete;
    ~ExceptionHandlerSwap() {
        // The weak pointer lets the swap outlive the database; there is then nothing to restore.
        if (const auto assets = m_assets.lock()) {
            assets->SetExceptionHandler(m_saved);
        }
    }

private:
    std::weak_ptr<engine::AssetDatabase> m_assets;
    engine::AssetDatabase::ExceptionHandler m_saved;
};

} // namespace

void CustomDebugGame::Inject(engine::DiContainer& container) {
    GameCoreConfig = container.TryResolve<game::GameCoreConfig>();
    User = container.TryResolve<framework::User>();
    m_assets = container.TryResolve<engine::AssetDatabase>();
}

// The profile stores a zero-based index and the option shows a one-based number: index 4 reads as
// 5, and setting 5 stores 4. Without a profile the number is 0.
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
    // The lookup takes the zero-based index, not the number shown by LevelNumber.
    return Joined(
        GameCoreConfig->GetLevelsConfig()->GetLevelConfig(User->Data().CurrentLevelIndex.Value()).SubLevels,
        "\n\r");
}

// GameCoreConfig must be set here; CheckLevelsResources tests it before starting the routine. The
// two error texts tell an id missing from the catalogue from an entry whose reference has no
// usable key.
std::optional<std::string> CustomDebugGame::SubLevelKey(const std::string& subLevelId,
                                                        std::vector<std::string>& errors) const {
    const LevelsConfigAssets* catalogue = GameCoreConfig->GetLevelsConfigAssets().get();
    const int index = catalogue != nullptr ? catalogue->IndexOf(subLevelId) : -1;
    if (index < 0) {
        errors.push_back(subLevelId + "[ec:levels does not contain this sublevel!]");
        return std::nullopt;
    }
    const engine::AssetReference reference = catalogue->GetLevel(subLevelId);
    if (!reference.RuntimeKeyIsValid()) {
        errors.push_back(subLevelId + "[ec:RuntimeKey Is not Valid]");
        return std::nullopt;
    }
    return reference.RuntimeKey();
}

void CustomDebugGame::CheckLevelsResources() {
    if (GameCoreConfig == nullptr) {
        engine::Log::Error("ERROR: CustomDebugGame -> GameCoreConfig is NULL!");
        return;
    }
    engine::Engine* running = engine::Engine::Current();
    // A request made while a check is running is ignored, so two checks never swap the handler
    // over each other.
    if (running == nullptr || m_checking != nullptr) {
        return;
    }
    m_checking = std::make_shared<int>(0);
    // The object comes in as a parameter, not a capture: a coroutine keeps its parameters in its
    // frame, while the closure itself is gone once this method returns.
    auto check = [](CustomDebugGame* self) -> engine::Routine {
        auto errors = std::make_shared<std::vector<std::string>>();
        auto checked = std::make_shared<std::string>();
        // The database's failures while checking are the check's findings; the handler found is put back
        // however the routine ends, finished or dropped with its owner.
        std::optional<ExceptionHandlerSwap> swap;
        if (self->m_assets != nullptr) {
            // The handler shares ownership of both strings with the routine. The text in checked
            // is updated before each request, so a failure is reported under the sub-level being
            // asked for.
            swap.emplace(*self->m_assets,
                         [errors, checked](const engine::AssetOperationHandle&, const std::string& reason) {
                             errors->push_back("<color=#ff00ff>" + *checked + "</color>[ec:" + reason + "]");
                         });
        }
        const auto levels = self->GameCoreConfig->GetLevelsConfig();
        // The list is copied because the routine is suspended inside the loops and must not depend
        // on the configuration's vector staying unchanged.
        const std::vector<LevelsConfig::LevelConfig> list =
            levels != nullptr ? levels->Levels : std::vector<LevelsConfig::LevelConfig>{};
        for (const LevelsConfig::LevelConfig& level : list) {
            for (const std::string& subLevel : level.SubLevels) {
                *checked = subLevel;
                const std::optional<std::string> key = self->SubLevelKey(subLevel, *errors);
                // A sub-level without a key has already left its reason in errors. It still gives
                // up a frame, so a long run of bad entries does not block the game.
                if (key.has_value() && self->m_assets != nullptr) {
                    const auto size = self->m_assets->GetDownloadSizeAsync(*key);
                    co_await engine::WaitUntilDone(size);
                } else {
                    co_await engine::NextFrame();
                }
            }
        }
        // The former handler goes back before the result is logged, so later failures no longer
        // land in this list.
        swap.reset();
        if (errors->empty()) {
            engine::Log::Info("<color=#00ff00>levels_config is GOOD!</color>");
        } else {
            engine::Log::Error("ERROR: CheckLevelsResources: errorLevels=<color=#ffff00>[" +
                               Joined(*errors, ", ") + "]</color>");
        }
        // Last step: it makes IsChecking false and lets a new check start.
        self->m_checking = nullptr;
    };
    // The owner is built from m_checking, which therefore has to be set before the start.
    running->Routines().Start(check(this), engine::RoutineOwner{m_checking, this, "CustomDebugGame"});
}

// The callbacks hold a bare this, so this object has to outlive the container's use in the
// console. CustomGameCoreModule keeps both as members.
std::shared_ptr<engine::DebugOptionContainer> CustomDebugGame::Options() {
    auto options = std::make_shared<engine::DebugOptionContainer>();
    options->AddInt(
        kCategory, "LevelNumber", [this] { return LevelNumber(); }, [this](int v) { SetLevelNumber(v); });
    options->AddString(kCategory, "SubLevelIds", [this] { return SubLevelIds(); });
    options->AddButton(kCategory, "CheckLevelsResources", [this] { CheckLevelsResources(); });
    return options;
}

} // namespace game
