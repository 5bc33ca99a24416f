/*
 * Measures TweenManager::Update with 100 or 1,000 animated floats, advanced by a fixed 1/60 s per
 * iteration. The tweens are all created before the loop.
 */
#include "engine/time/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

/// One frame of many endless float tweens and small sequences, as a busy screen would run.
void StepManyTweens(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    engine::TweenManager manager;
    // Held until the function ends; the tweens and sequences below are created without being
    // handed a manager.
    auto current = manager.MakeCurrent();
    // Sized once and never resized, because the tweens keep pointers to its elements.
    std::vector<float> values(count, 0.0f);
    for (std::size_t i = 0; i < count; ++i) {
        float* value = &values[i];
        auto tween =
            engine::Tween::To([value] { return *value; }, [value](float v) { *value = v; }, 1.0f, 1.0f);
        // Every fourth tween goes into a sequence: 25 of 100. Its own loop count is finite, and
        // the sequence around it repeats instead.
        if (i % 4 == 0) {
            engine::Sequence::Create()
                .Append(tween.SetLoops(2, engine::LoopType::Yoyo))
                .AppendInterval(0.5f)
                .SetLoops(-1);
        } else {
            tween.SetLoops(-1, engine::LoopType::Yoyo);
        }
    }
    engine::Time time;
    for (auto _ : state) {
        time.BeginFrame(1.0f / 60.0f);
        manager.Update(time);
        time.EndFrame();
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(count));
}

BENCHMARK(StepManyTweens)->Arg(100)->Arg(1000);

} // namespace
