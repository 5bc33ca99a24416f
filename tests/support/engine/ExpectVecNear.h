/*
 * Compares two vectors one component at a time with non-fatal checks, so a mismatch on several
 * axes is reported in full.
 */
#pragma once

#include <gtest/gtest.h>

#include <glm/vec3.hpp>

namespace testsupport {

/// Each component within the tolerance.
inline void ExpectVecNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

} // namespace testsupport
