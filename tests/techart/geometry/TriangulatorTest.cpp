/*
 * Checks polygon triangulation by ear clipping, along with the orientation and containment tests
 * that can be called on their own. Outlines are flat in z and have to run clockwise; other
 * windings and degenerate outlines must end with no triangles. The returned indices refer to the
 * caller's point list, even where some points were dropped.
 */
#include "techart/geometry/Triangulator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <glm/vec2.hpp>

#include "engine/log/Log.h"

namespace {

std::vector<glm::vec3> Points(std::initializer_list<glm::vec2> xy) {
    std::vector<glm::vec3> points;
    for (const glm::vec2& p : xy) {
        points.emplace_back(p, 0.0f);
    }
    return points;
}

TEST(TriangulatorTest, ClockwisePolygonsClipCounterClockwiseAndDegenerateOnesEnd) {
    engine::Log::SetConsoleEnabled(false);
    struct Case {
        const char* name;
        std::vector<glm::vec3> polygon;
        std::vector<int> triangles;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Expected indices count the points as given. In the collinear case point 1 lies between 0 and
    // 2 and is skipped, so the rest is 0, 2, 3, 4. With repeated corners one of each equal pair
    // survives, here 0 and 3. The NaN point matters because comparisons with NaN are false, which
    // could keep a clipping loop from ending.
    const Case cases[] = {
        {"triangle", Points({{0, 0}, {0, 1}, {1, 0}}), {0, 1, 2}},
        {"square", Points({{0, 0}, {0, 1}, {1, 1}, {1, 0}}), {0, 1, 2, 0, 2, 3}},
        {"collinear point dropped", Points({{0, 0}, {0, 1}, {0, 2}, {2, 2}, {2, 0}}), {0, 2, 3, 0, 3, 4}},
        {"repeated corners dropped",
         Points({{0, 0}, {0, 0}, {0, 1}, {0, 1}, {1, 1}, {1, 0}}),
         {0, 3, 4, 0, 4, 5}},
        {"counter-clockwise triangle", Points({{0, 0}, {1, 0}, {0, 1}}), {}},
        {"counter-clockwise square", Points({{0, 0}, {1, 0}, {1, 1}, {0, 1}}), {}},
        {"all on a line", Points({{0, 0}, {1, 1}, {2, 2}, {3, 3}}), {}},
        {"all one point", Points({{1, 1}, {1, 1}, {1, 1}}), {}},
        {"two points", Points({{0, 0}, {1, 1}}), {}},
        {"not finite", Points({{0, 0}, {nan, 1}, {1, 0}}), {}},
        {"one point", Points({{0, 0}}), {}},
        {"nothing", {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(techart::Triangulator::Execute(c.polygon), c.triangles) << c.name;
    }
}

TEST(TriangulatorTest, AConcaveOutlineNeedsMorePasses) {
    // An arrow pointing up, clockwise: the notch at (1, 1) is not an ear until its neighbours go.
    const std::vector<glm::vec3> arrow = Points({{0, 0}, {1, 3}, {2, 0}, {1, 1}});
    const std::vector<int> triangles = techart::Triangulator::Execute(arrow);
    // Four corners give 4 - 2 = 2 triangles. The test leaves open which diagonal is cut first and
    // asks just for the count and for clockwise winding.
    ASSERT_EQ(triangles.size(), 6u);
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        EXPECT_EQ(techart::Triangulator::Orientation(arrow[static_cast<std::size_t>(triangles[i])],
                                                     arrow[static_cast<std::size_t>(triangles[i + 1])],
                                                     arrow[static_cast<std::size_t>(triangles[i + 2])]),
                  1);
    }
}

TEST(TriangulatorTest, OrientationAndContainment) {
    // The first three points form a clockwise triangle, the fourth lies strictly inside it and the
    // fifth on its bottom edge.
    const std::vector<glm::vec3> points = Points({{0, 0}, {0, 2}, {2, 0}, {0.5f, 0.5f}, {1, 0}});
    EXPECT_EQ(techart::Triangulator::Orientation(points[0], points[1], points[2]), 1);
    EXPECT_EQ(techart::Triangulator::Orientation(points[2], points[1], points[0]), -1);
    // (0, 0), (1, 0) and (2, 0) are on one line, so the orientation is 0, neither clockwise (1)
    // nor counter-clockwise (-1).
    EXPECT_EQ(techart::Triangulator::Orientation(points[0], points[4], points[2]), 0);
    EXPECT_TRUE(techart::Triangulator::ContainsVertex(points, 0, 1, 2));
    // (1, 0) lies on an edge, which does not count.
    EXPECT_FALSE(
        techart::Triangulator::ContainsVertex({points[0], points[1], points[2], points[4]}, 0, 1, 2));
}

} // namespace
