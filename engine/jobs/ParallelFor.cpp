/*
 * Splits an index range into batches and runs them inline or through TBB, blocking until they
 * finish. Each path goes through runBatch, which catches what the job throws and keeps one message
 * under a mutex; it is logged at the end.
 */
#include "engine/jobs/ParallelFor.h"

#include "engine/log/Log.h"

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

#include <algorithm>
#include <exception>
#include <mutex>
#include <optional>
#include <string>

namespace engine {

void ParallelForBatched(std::size_t count, std::size_t batchSize, const BatchJob& job,
                        std::size_t inlineBelow) {
    std::mutex failureMutex;
    std::optional<std::string> firstFailure;
    // Exceptions must not leave this lambda: TBB would cancel the remaining batches, and the
    // inline loop would stop.
    const auto runBatch = [&](const tbb::blocked_range<std::size_t>& range) {
        try {
            job(range.begin(), range.end());
        } catch (const std::exception& error) {
            std::lock_guard lock(failureMutex);
            firstFailure = firstFailure.value_or(error.what());
        } catch (...) {
            std::lock_guard lock(failureMutex);
            firstFailure = firstFailure.value_or("unknown exception");
        }
    };
    if (count < inlineBelow) {
        // With batchSize 0 the whole range is one batch; a count of 0 never enters the loop.
        const std::size_t step = batchSize == 0 ? count : batchSize;
        for (std::size_t begin = 0; begin < count; begin += step) {
            runBatch(tbb::blocked_range<std::size_t>(begin, std::min(count, begin + step)));
        }
    } else if (batchSize == 0) {
        tbb::parallel_for(tbb::blocked_range<std::size_t>(0, count), runBatch);
    } else {
        // Whole batches of batchSize (the last one shorter), one task each.
        const std::size_t batches = (count + batchSize - 1) / batchSize;
        // Count 10 with batchSize 4 gives 3 batches: [0, 4), [4, 8) and [8, 10).
        tbb::parallel_for(std::size_t{0}, batches, [&](std::size_t batch) {
            const std::size_t begin = batch * batchSize;
            runBatch(tbb::blocked_range<std::size_t>(begin, std::min(count, begin + batchSize)));
        });
    }
    if (firstFailure) {
        Log::Exception("ParallelFor: a batch failed: " + *firstFailure);
    }
}

} // namespace engine
