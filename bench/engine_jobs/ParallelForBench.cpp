/*
 * Compares filling an array of matrices in a plain loop with filling it through ParallelFor, at
 * 1,000 and 100,000 elements. Both call the same Placement function, so the gap between them shows
 * what spreading the work costs or gains.
 */
#include "engine/jobs/ParallelFor.h"

#include <benchmark/benchmark.h>
#include <glm/gtc/matrix_transform.hpp>

#include <vector>

namespace {

glm::mat4 Placement(std::size_t index) {
    const float i = static_cast<float>(index);
    return glm::rotate(glm::translate(glm::mat4(1.0f), glm::vec3(i, 0.0f, 0.0f)), 0.001f * i,
                       glm::vec3(0.0f, 1.0f, 0.0f));
}

void SerialTransforms(benchmark::State& state) {
    std::vector<glm::mat4> out(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        for (std::size_t i = 0; i < out.size(); ++i) {
            out[i] = Placement(i);
        }
        benchmark::DoNotOptimize(out.data());
    }
}

void ParallelTransforms(benchmark::State& state) {
    std::vector<glm::mat4> out(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        // Each call writes only its own out[i] and the vector keeps its size, so the calls need no
        // lock.
        engine::ParallelFor(out.size(), [&](std::size_t i) { out[i] = Placement(i); });
        benchmark::DoNotOptimize(out.data());
    }
}

BENCHMARK(SerialTransforms)->Arg(1000)->Arg(100000);
BENCHMARK(ParallelTransforms)->Arg(1000)->Arg(100000);

} // namespace
