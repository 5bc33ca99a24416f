#include "app/GameRunner.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "tests/playthrough/PlayerRun.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <filesystem>

namespace {

/// Levels 1 to 10 as the playthrough test plays them, headless with the null renderer on a fresh data
/// folder each time: the wall time of the whole run, how many times faster than the game time it played
/// ("speedup", goal at least 50) and the process's peak memory.
void BM_PlayLevelsOneToTen(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    const std::filesystem::path dataDir =
        std::filesystem::temp_directory_path() / "blockbout-bench-playthrough";
    std::vector<std::vector<app::ScriptCommand>> scripts;
    for (const std::string& name : playthrough::RunList("run-1-to-10.list")) {
        std::string error;
        scripts.push_back(playthrough::LoadScript(name, error));
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
    double simulated = 0.0;
    double wall = 0.0;
    for (auto _ : state) {
        std::filesystem::remove_all(dataDir);
        app::GameRunner runner(playthrough::PlayerOptions(dataDir));
        std::string error;
        const auto begin = std::chrono::steady_clock::now();
        if (!runner.Start(error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        for (const auto& commands : scripts) {
            const app::ScriptOutcome outcome = app::RunScript(commands, runner, "run-1-to-10");
            if (outcome.exitCode != 0) {
                state.SkipWithError(outcome.message.c_str());
                break;
            }
        }
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        simulated += runner.Engine().GetTime().RealtimeSinceStart();
    }
    std::filesystem::remove_all(dataDir);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["game_seconds"] =
        simulated / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["speedup"] = wall > 0.0 ? simulated / wall : 0.0;
    state.counters["peak_rss_mib"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_PlayLevelsOneToTen)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
