/*
 * Compares parallel loops with their serial counterpart and checks how the index range is split
 * and how exceptions are handled. Results are read right after each call, which relies on the loop
 * functions returning only when their batches are done. Counters touched by more than one batch
 * are atomic, while results go to separate, preallocated elements.
 */
#include "engine/jobs/ParallelFor.h"

#include "engine/log/Log.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace {

// Mixes translation, rotation and scale that all depend on the index, so a result stored in the
// wrong slot differs. Index 100 gives translation (100, -50, 2), angle 0.1 and scale 1.01.
glm::mat4 Placement(std::size_t index) {
    const float i = static_cast<float>(index);
    glm::mat4 m = glm::translate(glm::mat4(1.0f), glm::vec3(i, -0.5f * i, 2.0f));
    m = glm::rotate(m, 0.001f * i, glm::normalize(glm::vec3(1.0f, 2.0f, 3.0f)));
    return glm::scale(m, glm::vec3(1.0f + 0.0001f * i));
}

TEST(ParallelForTest, TransformsMatchASerialLoop) {
    constexpr std::size_t kCount = 10000;
    const glm::mat4 parent = glm::rotate(glm::mat4(1.0f), 0.7f, glm::vec3(0.0f, 1.0f, 0.0f));
    std::vector<glm::mat4> serial(kCount);
    for (std::size_t i = 0; i < kCount; ++i) {
        serial[i] = parent * Placement(i);
    }
    std::vector<glm::mat4> parallel(kCount);
    // Each index writes only its own element and the vector is already full size, so no lock is
    // needed.
    engine::ParallelFor(kCount, [&](std::size_t i) { parallel[i] = parent * Placement(i); });
    // Exact float comparison is intended: both loops evaluate the same expression for an index,
    // and no sum depends on the order of execution.
    EXPECT_EQ(parallel, serial);
}

// On the workers (inlineBelow 0) and on the calling thread (a count below inlineBelow) alike.
constexpr std::size_t kInlineBelow[] = {0, 2000};

TEST(ParallelForTest, BatchesCoverEveryIndexOnceInWholeBatches) {
    // With 1001 items, 7 divides evenly into 143 batches, 64 leaves a last batch of 41 (960 to
    // 1001), and 5000 gives one short batch. Size 0 promises no particular shape, so only coverage
    // is checked for it.
    const std::size_t sizes[] = {0, 1, 7, 64, 5000};
    for (const std::size_t inlineBelow : kInlineBelow) {
        for (const std::size_t batchSize : sizes) {
            SCOPED_TRACE(testing::Message() << "batch " << batchSize << ", inline below " << inlineBelow);
            constexpr std::size_t kCount = 1001;
            std::vector<std::atomic<int>> visits(kCount);
            std::atomic<bool> misaligned = false;
            engine::ParallelForBatched(
                kCount, batchSize,
                [&](std::size_t begin, std::size_t end) {
                    const bool whole = batchSize == 0 || (begin % batchSize == 0 &&
                                                          (end - begin == batchSize || end == kCount));
                    misaligned = misaligned || !whole;
                    for (std::size_t i = begin; i < end; ++i) {
                        ++visits[i];
                    }
                },
                inlineBelow);
            EXPECT_FALSE(misaligned);
            for (std::size_t i = 0; i < kCount; ++i) {
                ASSERT_EQ(visits[i], 1) << i;
            }
        }
    }
    engine::ParallelFor(0, [](std::size_t) { FAIL() << "nothing to run"; });
}

TEST(ParallelForTest, AFailingBatchIsLoggedOnceAndTheOthersFinish) {
    engine::Log::SetConsoleEnabled(false);
    for (const std::size_t inlineBelow : kInlineBelow) {
        SCOPED_TRACE(inlineBelow);
        engine::LogCapture capture;
        std::atomic<int> finished = 0;
        engine::ParallelForBatched(
            100, 10,
            [&](std::size_t begin, std::size_t) {
                // Two of the ten batches throw, the very first among them, so a failure must not
                // stop later batches even when they run inline. Eight finish, and the two
                // exceptions produce one log entry.
                if (begin == 0 || begin == 50) {
                    throw std::runtime_error("bad transform");
                }
                ++finished;
            },
            inlineBelow);
        EXPECT_EQ(finished, 8);
        EXPECT_EQ(capture.Count(engine::LogLevel::Exception), 1u);
        EXPECT_TRUE(capture.Contains("bad transform"));
    }
}

} // namespace
