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
/// thread.
void ParallelForBatched(std::size_t count, std::size_t batchSize, const BatchJob& job);

/// Runs job(index) for every index in [0, count) on the worker threads and returns when all are done.
template <typename Job>
void ParallelFor(std::size_t count, Job&& job) {
    ParallelForBatched(count, 0, [&job](std::size_t begin, std::size_t end) {
        for (std::size_t index = begin; index < end; ++index) {
            job(index);
        }
    });
}

/// Runs job(index, access) for every live transform of the array on the worker threads, after preparing it
/// on the calling thread, and returns when every write is done. The job may only use its own access.
template <typename Job>
void ParallelForTransforms(TransformAccessArray& transforms, Job&& job) {
    transforms.Prepare();
    ParallelFor(transforms.Length(), [&transforms, &job](std::size_t index) {
        if (transforms.IsValid(index)) {
            TransformAccess access = transforms.Access(index);
            job(index, access);
        }
    });
}

} // namespace engine
