#pragma once

#include <cstddef>
#include <functional>

#include "engine/core/TransformAccessArray.h"

namespace engine {

/// Work over [begin, end) of an index range.
using BatchJob = std::function<void(std::size_t begin, std::size_t end)>;

/// Runs job over [0, count) in batches [k·batchSize, (k+1)·batchSize), the last one shorter
/// (batchSize 0 lets the scheduler choose), on the worker threads, and returns once every batch is done. A
/// batch that throws stops there; the other batches still run and the first failure is logged on the calling
/// thread. A count below inlineBelow runs on the calling thread, batch after batch: for light work, waking
/// the workers costs more than it saves, and woken workers spin on until the next frame.
void ParallelForBatched(std::size_t count, std::size_t batchSize, const BatchJob& job,
                        std::size_t inlineBelow = 0);

/// Runs job(index) for every index in [0, count) on the worker threads and returns when all are done.
/// A count below inlineBelow runs on the calling thread.
template <typename Job>
void ParallelFor(std::size_t count, Job&& job, std::size_t inlineBelow = 0) {
    ParallelForBatched(
        count, 0,
        [&job](std::size_t begin, std::size_t end) {
            for (std::size_t index = begin; index < end; ++index) {
                job(index);
            }
        },
        inlineBelow);
}

/// Arrays with fewer transforms are written on the calling thread: a position write is a few nanoseconds, a
/// worker wake-up microseconds.
inline constexpr std::size_t kTransformsWrittenInline = 4096;

/// Runs job(index, access) for every live transform of the array on the worker threads, after preparing it
/// on the calling thread, and returns when every write is done. The job may only use its own access.
template <typename Job>
void ParallelForTransforms(TransformAccessArray& transforms, Job&& job) {
    transforms.Prepare();
    ParallelFor(
        transforms.Length(),
        [&transforms, &job](std::size_t index) {
            if (transforms.IsValid(index)) {
                TransformAccess access = transforms.Access(index);
                job(index, access);
            }
        },
        kTransformsWrittenInline);
}

} // namespace engine
