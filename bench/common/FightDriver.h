#pragma once

#include "app/GameRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/characters/Enemy.h"
#include "game/levels/FightLevelInfo.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace benchfight {

/// The repository's demo content, found from this source file, unless BLOCKBOUT_BENCH_CONTENT names other
/// content to play (benchmarks get no command line of their own).
inline std::filesystem::path Content() {
    if (const char* other = std::getenv("BLOCKBOUT_BENCH_CONTENT"); other != nullptr && *other != '\0') {
        return other;
    }
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "content";
}
inline constexpr float kFrameSeconds = 1.0f / 60.0f;

/// CPU seconds of the whole process (every thread, the job workers' waiting included) or of this thread.
inline double CpuSeconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// The game as `blockbout --headless --fixed-dt 1/60 --offline --debug` runs it (the null renderer), driven
/// like a player: taps on named buttons, the debug console's level results to skip levels.
class FightDriver {
public:
    /// Headless with the null renderer, or in a 540 x 960 window.
    explicit FightDriver(bool headless) {
        std::filesystem::remove_all(m_dataDir);
        app::Options options;
        options.headless = headless;
        options.fixedDt = kFrameSeconds;
        options.seed = 1;
        options.contentDir = Content().string();
        options.dataDir = m_dataDir.string();
        options.offline = true;
        options.debug = true;
        m_runner = std::make_unique<app::GameRunner>(options);
    }
    ~FightDriver() {
        m_runner.reset();
        std::filesystem::remove_all(m_dataDir);
    }

    bool Start(std::string& error) { return m_runner->Start(error); }
    app::GameRunner& Runner() { return *m_runner; }

    /// Runs frames until the condition holds; false when the frames run out.
    template <typename Condition>
    bool RunUntil(Condition condition, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (condition()) {
                return true;
            }
            m_runner->RunFrames(1);
        }
        return condition();
    }
    bool Ready(const std::string& button) const {
        const std::vector<std::string> ready = m_runner->ReadyButtons();
        return std::find(ready.begin(), ready.end(), button) != ready.end();
    }
    bool Tap(const std::string& button) {
        if (!RunUntil([&] { return Ready(button); }, 900)) {
            return false;
        }
        glm::vec2 point;
        if (!m_runner->FindTapPoint(button, point)) {
            return false;
        }
        m_runner->PointerDown(point);
        m_runner->RunFrames(1);
        m_runner->PointerUp(point);
        m_runner->RunFrames(1);
        return true;
    }

    /// The fight level shown now, or null.
    game::FightLevelInfo* Level() const {
        for (engine::GameObject* root : m_runner->Engine().Objects().RootObjects()) {
            for (game::FightLevelInfo* level : root->GetComponentsInChildren<game::FightLevelInfo>()) {
                if (level->GetGameObject().ActiveInHierarchy()) {
                    return level;
                }
            }
        }
        return nullptr;
    }

    /// Plays levels through the debug console until a fight with at least the enemies stands ready.
    bool ReachFightWith(std::size_t enemies, std::string& error) {
        for (int level = 0; level < 12; ++level) {
            if (!RunUntil([&] { return Level() != nullptr && Ready("WeaponButton0"); }, 1800)) {
                error = "no fight sub-level came";
                return false;
            }
            if (Level()->Enemies().size() >= enemies) {
                return true;
            }
            if (!CompleteLevel(error) || !Tap("NoThanksButton") || !Tap("Start Button")) {
                error = "could not skip level " + std::to_string(level + 1) + ": " + error;
                return false;
            }
        }
        error = "no level with " + std::to_string(enemies) + " enemies";
        return false;
    }

private:
    /// Completes the shown sub-level from the debug console until the level's result offers its coins.
    bool CompleteLevel(std::string& error) {
        for (int subLevel = 0; subLevel < 5; ++subLevel) {
            if (!m_runner->PressDebugButton("CompleteLevel", error)) {
                return false;
            }
            if (RunUntil([&] { return Ready("NoThanksButton"); }, 600)) {
                return true;
            }
        }
        error = "no result after five sub-levels";
        return false;
    }

    std::filesystem::path m_dataDir = std::filesystem::temp_directory_path() / "blockbout-bench-fight";
    std::unique_ptr<app::GameRunner> m_runner;
};

} // namespace benchfight
