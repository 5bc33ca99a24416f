/*
 * Checks the triangles that AppendUiQuad produces for filled, sliced, tinted and rotated quads.
 * Vertices come as a plain triangle list, three per triangle without indices, and the tests judge
 * them by total area, by extreme positions or by whether a point is covered. Most start from the
 * same 100 by 50 rect, whose area is 5000 and whose centre is (60, 45). Positions are y-up, which
 * is what gives clockwise its meaning here.
 */
#include "engine/render/UiGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

/// The area the triangles cover.
float Area(const std::vector<engine::UiVertex>& vertices) {
    float area = 0.0f;
    for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
        const glm::vec2 a = vertices[i].position;
        const glm::vec2 b = vertices[i + 1].position;
        const glm::vec2 c = vertices[i + 2].position;
        // Half the cross product of two edges is the triangle's area, and abs makes the winding
        // irrelevant. Overlapping triangles are counted twice, so an overlap shows up as too much
        // area. A full 100 by 50 quad gives 2500 + 2500.
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

engine::UiQuad Quad(engine::UiFillMethod fill, float amount, int origin = 0, bool clockwise = true) {
    engine::UiQuad quad;
    // The rect is x, y, width, height, so it spans x 10 to 110 and y 20 to 70.
    quad.rect = {10.0f, 20.0f, 100.0f, 50.0f};
    quad.fill = fill;
    quad.fillAmount = amount;
    quad.fillOrigin = origin;
    quad.fillClockwise = clockwise;
    return quad;
}

TEST(UiGeometryTest, FilledAreaFollowsTheAmountForEveryMethod) {
    struct Case {
        engine::UiFillMethod fill;
        float amount;
        int origin;
        bool clockwise;
    };
    // Besides the ordinary amounts, the list holds the edge cases: None ignores its 0.3 and draws
    // the full quad, 0 draws nothing, and 1.7 counts as 1.
    const Case cases[] = {
        {engine::UiFillMethod::None, 0.3f, 0, true},
        {engine::UiFillMethod::Horizontal, 0.25f, 0, true},
        {engine::UiFillMethod::Horizontal, 0.25f, 1, true},
        {engine::UiFillMethod::Vertical, 0.6f, 1, true},
        {engine::UiFillMethod::Radial360, 0.125f, 0, true},
        {engine::UiFillMethod::Radial360, 0.3f, 2, false},
        {engine::UiFillMethod::Radial360, 0.8f, 3, true},
        {engine::UiFillMethod::Radial360, 1.0f, 0, true},
        {engine::UiFillMethod::Radial360, 0.0f, 0, true},
        {engine::UiFillMethod::Radial180, 0.5f, 0, true},
        {engine::UiFillMethod::Radial180, 0.5f, 3, false},
        {engine::UiFillMethod::Radial90, 0.5f, 0, true},
        {engine::UiFillMethod::Radial90, 1.0f, 2, false},
        {engine::UiFillMethod::Horizontal, 1.7f, 0, true},
    };
    for (const Case& c : cases) {
        std::vector<engine::UiVertex> vertices;
        engine::AppendUiQuad(Quad(c.fill, c.amount, c.origin, c.clockwise), vertices);
        const float expected =
            c.fill == engine::UiFillMethod::None ? 5000.0f : 5000.0f * std::clamp(c.amount, 0.0f, 1.0f);
        // A radial fill on a non-square rect covers angle fractions of the square it is stretched from,
        // so exact area shares hold at multiples of an eighth; the others stay close.
        EXPECT_NEAR(Area(vertices), expected, 5000.0f * 0.06f) << static_cast<int>(c.fill) << " " << c.amount;
    }
}

TEST(UiGeometryTest, HorizontalFillKeepsTheOriginSideAndCutsTheUv) {
    std::vector<engine::UiVertex> left;
    engine::AppendUiQuad(Quad(engine::UiFillMethod::Horizontal, 0.25f, 0), left);
    std::vector<engine::UiVertex> right;
    engine::AppendUiQuad(Quad(engine::UiFillMethod::Horizontal, 0.25f, 1), right);
    // The starting values lie beyond what the quad can produce, so the first vertex replaces them.
    float leftMax = 0.0f;
    float rightMin = 1e9f;
    float leftUvMax = 0.0f;
    for (const auto& v : left) {
        leftMax = std::max(leftMax, v.position.x);
        leftUvMax = std::max(leftUvMax, v.uv.x);
    }
    for (const auto& v : right) {
        rightMin = std::min(rightMin, v.position.x);
    }
    // A quarter of 100 is 25: origin 0 keeps 10 to 35, origin 1 keeps 85 to 110. The uv stops at
    // 0.25 as well, so the image is cut off and not squeezed.
    EXPECT_FLOAT_EQ(leftMax, 35.0f);
    EXPECT_FLOAT_EQ(leftUvMax, 0.25f);
    EXPECT_FLOAT_EQ(rightMin, 85.0f);
}

TEST(UiGeometryTest, RadialEighthFromTheBottomClockwiseGoesLeft) {
    std::vector<engine::UiVertex> vertices;
    engine::AppendUiQuad(Quad(engine::UiFillMethod::Radial360, 0.125f, 0, true), vertices);
    // From bottom centre clockwise (on a y-up screen) to the bottom-left corner: one triangle.
    ASSERT_EQ(vertices.size(), 3u);
    // The vertex order is centre, start of the sweep, end of the sweep. An eighth of a turn is 45
    // degrees, which reaches the corner of a square and, once stretched, the corner (10, 20) of
    // this rect.
    EXPECT_EQ(vertices[0].position, glm::vec2(60.0f, 45.0f));
    EXPECT_NEAR(vertices[1].position.x, 60.0f, 1e-3f);
    EXPECT_NEAR(vertices[1].position.y, 20.0f, 1e-3f);
    EXPECT_NEAR(vertices[2].position.x, 10.0f, 1e-3f);
    EXPECT_NEAR(vertices[2].position.y, 20.0f, 1e-3f);
}

TEST(UiGeometryTest, HalfRadialFillsKeepTheSideOfTheirStart) {
    struct Case {
        engine::UiFillMethod fill;
        int origin;
        bool clockwise;
        glm::vec2 inside;
        glm::vec2 outside;
    };
    // The quad spans x 10..110, y 20..70.
    const Case cases[] = {
        {engine::UiFillMethod::Radial180,
         0,
         true,
         {30, 40},
         {90, 40}}, // from the bottom middle, via the left
        {engine::UiFillMethod::Radial180, 0, false, {90, 40}, {30, 40}}, // via the right
        {engine::UiFillMethod::Radial90,
         0,
         true,
         {15, 60},
         {100, 25}}, // from the bottom-left corner, via the top
        {engine::UiFillMethod::Radial90,
         2,
         true,
         {100, 30},
         {20, 60}}, // from the top-right corner, down first
    };
    for (const Case& c : cases) {
        std::vector<engine::UiVertex> vertices;
        engine::AppendUiQuad(Quad(c.fill, 0.5f, c.origin, c.clockwise), vertices);
        auto covers = [&](glm::vec2 p) {
            for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
                const glm::vec2 a = vertices[i].position, b = vertices[i + 1].position,
                                d = vertices[i + 2].position;
                // Each value tells on which side of one edge the point lies. Equal signs mean
                // inside, and accepting both signs handles either winding; a point on an edge
                // counts as covered.
                const float s1 = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
                const float s2 = (d.x - b.x) * (p.y - b.y) - (d.y - b.y) * (p.x - b.x);
                const float s3 = (a.x - d.x) * (p.y - d.y) - (a.y - d.y) * (p.x - d.x);
                if ((s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0)) {
                    return true;
                }
            }
            return false;
        };
        EXPECT_TRUE(covers(c.inside)) << static_cast<int>(c.fill) << " " << c.origin;
        EXPECT_FALSE(covers(c.outside)) << static_cast<int>(c.fill) << " " << c.origin;
    }
}

TEST(UiGeometryTest, SlicedQuadKeepsItsBordersAndShrinksThemWhenTooSmall) {
    engine::UiQuad quad;
    // Two borders of 20 need 40 but the height is 30, so they shrink to 15 each and meet in the
    // middle. The width of 200 has room, so the side borders stay at 20: shrinking works per axis.
    quad.rect = {0.0f, 0.0f, 200.0f, 30.0f};
    quad.border = {20.0f, 20.0f, 20.0f, 20.0f};
    quad.borderUv = {0.25f, 0.25f, 0.25f, 0.25f};
    std::vector<engine::UiVertex> vertices;
    engine::AppendUiQuad(quad, vertices);
    // Three columns by two remaining rows make six cells of two triangles, 36 vertices.
    ASSERT_EQ(vertices.size(), 6u * 6u) << "the middle row is empty when the borders fill the height";
    EXPECT_FLOAT_EQ(Area(vertices), 6000.0f);
    bool leftEdgeAt20 = false;
    for (const auto& v : vertices) {
        leftEdgeAt20 = leftEdgeAt20 || (v.position.x == 20.0f && v.uv.x == 0.25f);
        // No vertex may lie at y = 20 or y = 10, where unshrunk borders would put it.
        EXPECT_TRUE(v.position.y == 0.0f || v.position.y == 15.0f || v.position.y == 30.0f) << v.position.y;
    }
    EXPECT_TRUE(leftEdgeAt20) << "the corner keeps its 20 pixels and the texture's border";
}

TEST(UiGeometryTest, AlphaMultipliesTheColour) {
    engine::UiQuad quad;
    quad.rect = {0, 0, 4, 4};
    quad.color = {1.0f, 0.5f, 0.0f, 0.8f};
    quad.alpha = 0.5f;
    std::vector<engine::UiVertex> vertices;
    engine::AppendUiQuad(quad, vertices);
    ASSERT_EQ(vertices.size(), 6u);
    // 0.8 * 0.5 = 0.4 goes into the vertex alpha alone; green stays 0.5, so the colour is not
    // premultiplied.
    EXPECT_FLOAT_EQ(vertices[0].color.a, 0.4f);
    EXPECT_FLOAT_EQ(vertices[0].color.g, 0.5f);
}

TEST(UiGeometryTest, ATurnedQuadTurnsAboutItsCentreFillsIncluded) {
    engine::UiQuad quad = Quad(engine::UiFillMethod::Radial180, 0.5f, 0, true);
    std::vector<engine::UiVertex> straight;
    engine::AppendUiQuad(quad, straight);
    // The angle is in radians, here a quarter turn. The same quad is used again so that rotation
    // is the one difference between the two lists.
    quad.rotation = 3.14159265f * 0.5f;
    std::vector<engine::UiVertex> turned;
    engine::AppendUiQuad(quad, turned);
    ASSERT_EQ(turned.size(), straight.size());
    EXPECT_NEAR(Area(turned), Area(straight), 1e-2f);
    const glm::vec2 centre(60.0f, 45.0f);
    for (std::size_t i = 0; i < turned.size(); ++i) {
        const glm::vec2 offset = straight[i].position - centre;
        // A quarter turn counterclockwise takes an offset (x, y) to (-y, x). The corner (10, 20)
        // has offset (-50, -25) and lands at (85, -5). Comparing by index needs both calls to emit
        // vertices in the same order.
        EXPECT_NEAR(turned[i].position.x, centre.x - offset.y, 1e-3f);
        EXPECT_NEAR(turned[i].position.y, centre.y + offset.x, 1e-3f);
        EXPECT_EQ(turned[i].uv, straight[i].uv) << "the texture turns with the quad";
    }
}

} // namespace
