/*
 * Compares two colours one channel at a time with a tolerance of 1e-5, using non-fatal checks so
 * that a single call can report several wrong channels.
 */
#pragma once

#include "engine/math/Color.h"

#include <gtest/gtest.h>

/// Channel-by-channel comparison for colours computed in float.
inline void ExpectColorNear(const engine::Color& actual, const engine::Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}
