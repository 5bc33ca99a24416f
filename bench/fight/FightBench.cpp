#include "bench/common/FightDriver.h"
#include "engine/log/Log.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using benchfight::CpuSeconds;
using benchfight::FightDriver;
using benchfight::kFrameSeconds;

/// A whole fight sub-level with two enemies, from the weapon choice to the result: the enemies have
/// posed, the player picks a set, presses FIGHT, runs, strikes in slow motion, the bodies burst and the
/// result comes. Reports how much faster than real time it runs and the CPU time of its fight frames
/// (from the push to the result, two enemies and the player on screen): of the whole process, and of the
/// main thread alone (the job workers' spinning is not work of the frame).
void BM_WholeFightSubLevel(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    for (auto _ : state) {
        FightDriver driver(true);
        std::string error;
        if (!driver.Start(error) || !driver.ReachFightWith(2, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        game::FightLevelInfo* level = driver.Level();
        const auto start = std::chrono::steady_clock::now();
        int frames = 0;
        int fightFrames = 0;
        double fightCpu = 0.0;
        double fightThreadCpu = 0.0;
        double worstFrame = 0.0;
        const bool chosen = driver.Tap("WeaponButton0") && driver.Tap("Start Button");
        frames += 4;
        using GameState = game::AbstractCustomLevelInfo::GameState;
        const engine::Handle<game::FightLevelInfo> fight(level);
        while (chosen && fight && fight->IsGameState().Value() == GameState::nothing && frames < 60 * 60) {
            const double before = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
            const double threadBefore = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
            driver.Runner().RunFrames(1);
            const double spent = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - before;
            fightThreadCpu += CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - threadBefore;
            ++frames;
            ++fightFrames;
            fightCpu += spent;
            worstFrame = std::max(worstFrame, spent);
        }
        const bool decided = chosen && fight && fight->IsGameState().Value() != GameState::nothing;
        // The result shows after the finish camera's delay and the dance.
        const int resultFrames = 5 * 60;
        driver.Runner().RunFrames(resultFrames);
        frames += resultFrames;
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(wall);
        if (!decided) {
            state.SkipWithError("the fight decided nothing within a minute");
            return;
        }
        const double played = frames * static_cast<double>(kFrameSeconds);
        state.counters["played_s"] = played;
        state.counters["times_real_time"] = played / wall;
        state.counters["fight_frames"] = fightFrames;
        state.counters["fight_frame_cpu_ms"] = 1000.0 * fightCpu / std::max(1, fightFrames);
        state.counters["fight_frame_main_thread_ms"] = 1000.0 * fightThreadCpu / std::max(1, fightFrames);
        state.counters["worst_frame_cpu_ms"] = 1000.0 * worstFrame;
        state.counters["won"] = fight->IsGameState().Value() == GameState::win ? 1.0 : 0.0;
    }
}
BENCHMARK(BM_WholeFightSubLevel)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3);

} // namespace
