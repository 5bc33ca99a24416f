/*
 * Tests an axis-aligned box that is built from a centre and a full size, then read or changed
 * through its corners. The cases cover resizing, growing to include points and other boxes, and
 * overlap tests in which touching faces count.
 */
#include "engine/math/Bounds.h"

#include <gtest/gtest.h>

namespace {

TEST(BoundsTest, CentreSizeAndCorners) {
    // The second argument is the full size, so the extents are half of it and the corners are
    // centre minus and plus extents: 1 - 1 = 0 and 1 + 1 = 2 on x.
    engine::Bounds box(glm::vec3(1.0f, 2.0f, 3.0f), glm::vec3(2.0f, 4.0f, 6.0f));
    EXPECT_EQ(box.Extents(), glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(box.Min(), glm::vec3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(box.Max(), glm::vec3(2.0f, 4.0f, 6.0f));
    box.SetMinMax(glm::vec3(-1.0f), glm::vec3(3.0f));
    EXPECT_EQ(box.Center(), glm::vec3(1.0f));
    EXPECT_EQ(box.Size(), glm::vec3(4.0f));
    // The amount is added to the full size, not to each side: 4 + 2 = 6, which moves each face by
    // 1.
    box.Expand(2.0f);
    EXPECT_EQ(box.Size(), glm::vec3(6.0f));
    box.Expand(glm::vec3(0.0f, 2.0f, 0.0f));
    EXPECT_EQ(box.Size(), glm::vec3(6.0f, 8.0f, 6.0f));
}

TEST(BoundsTest, EncapsulateGrowsOnlyWhereNeeded) {
    engine::Bounds box(glm::vec3(0.0f), glm::vec3(2.0f));
    // Only the upper x face moves, from 1 to 3. The opposite face stays at -1, so the centre
    // shifts rather than the box growing evenly.
    box.Encapsulate(glm::vec3(3.0f, 0.0f, 0.0f));
    EXPECT_EQ(box.Min(), glm::vec3(-1.0f, -1.0f, -1.0f));
    EXPECT_EQ(box.Max(), glm::vec3(3.0f, 1.0f, 1.0f));
    box.Encapsulate(glm::vec3(0.5f));
    EXPECT_EQ(box.Max(), glm::vec3(3.0f, 1.0f, 1.0f));
    // This box spans y from -6 to -4 and z from -5 to 5, while its x range of -0.5 to 0.5 already
    // fits and must change nothing.
    box.Encapsulate(engine::Bounds(glm::vec3(0.0f, -5.0f, 0.0f), glm::vec3(1.0f, 2.0f, 10.0f)));
    EXPECT_EQ(box.Min(), glm::vec3(-1.0f, -6.0f, -5.0f));
    EXPECT_EQ(box.Max(), glm::vec3(3.0f, 1.0f, 5.0f));
}

TEST(BoundsTest, ContainsAndIntersectsIncludeTheFaces) {
    const engine::Bounds box(glm::vec3(0.0f), glm::vec3(2.0f));
    struct Case {
        glm::vec3 point;
        bool inside;
    };
    const Case points[] = {
        {glm::vec3(0.0f), true},
        {glm::vec3(1.0f, 1.0f, 1.0f), true},
        {glm::vec3(1.01f, 0.0f, 0.0f), false},
        {glm::vec3(0.0f, -1.5f, 0.0f), false},
    };
    for (const Case& c : points) {
        EXPECT_EQ(box.Contains(c.point), c.inside);
    }
    // The other box starts at x = 2 - 1 = 1, exactly on this box's face. The next one lies wholly
    // inside, where no faces cross, and still intersects.
    EXPECT_TRUE(box.Intersects(engine::Bounds(glm::vec3(2.0f, 0.0f, 0.0f), glm::vec3(2.0f))));
    EXPECT_TRUE(box.Intersects(engine::Bounds(glm::vec3(0.0f), glm::vec3(0.5f))));
    // Its near face is at z = 2.5 - 0.45 = 2.05, beyond the face at 1.
    EXPECT_FALSE(box.Intersects(engine::Bounds(glm::vec3(0.0f, 0.0f, 2.5f), glm::vec3(0.9f))));
}

} // namespace
