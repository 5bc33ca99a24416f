/*
 * Checks ray casts and sphere overlaps of the physics world against a small fixed scene. The
 * fixture builds the scene in its constructor, so each test gets a fresh world, and the tests
 * compare the collider ids a query returns with the ids the fixture kept. Apart from one test that
 * steps the world first, the queries run straight after the colliders are created, so new
 * colliders must be visible without a step. The layer mask, trigger flag and reach are covered by
 * a table of parameter cases.
 */
#include "PhysicsTestScene.h"

#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

using namespace engine;

/// Boxes in a row along +x and a small trigger ball between the first two.
class QueryTest : public ::testing::Test {
protected:
    // Along x the shapes span 1.5 to 2.5 (near), 2.7 to 3.3 (trigger), 3.5 to 4.5 (middle) and 5.5
    // to 6.5 (far). The expected hits and distances below rest on these gaps, so moving or
    // resizing a shape changes them.
    QueryTest() {
        nearBox = AddBox({2.0f, 0.0f, 0.0f}, 1);
        middleBox = AddBox({4.0f, 0.0f, 0.0f}, 2);
        farBox = AddBox({6.0f, 0.0f, 0.0f}, 1);
        ColliderSettings trigger;
        trigger.shape = ColliderShape::Sphere(0.3f);
        trigger.position = {3.0f, 0.0f, 0.0f};
        trigger.isTrigger = true;
        trigger.layer = 3;
        triggerBall = world.CreateCollider(trigger);
    }

    // No body is set, so each box stands in the world by itself; the first ray test relies on this
    // when it expects a null body.
    ColliderId AddBox(glm::vec3 position, int layer) {
        ColliderSettings box;
        box.shape = ColliderShape::Box({1.0f, 1.0f, 1.0f});
        box.position = position;
        box.layer = layer;
        return world.CreateCollider(box);
    }

    PhysicsWorld world;
    ColliderId nearBox;
    ColliderId middleBox;
    ColliderId farBox;
    ColliderId triggerBall;
};

TEST_F(QueryTest, RaycastFindsTheNearestHitWithPointNormalAndDistance) {
    // The direction has length 2, but the distance is expected in world units: the near face lies
    // at 2 - 0.5 = 1.5, not at 0.75 direction lengths.
    const auto hit = world.Raycast({0.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, nearBox);
    EXPECT_TRUE(hit->body.IsNull());
    EXPECT_NEAR(hit->distance, 1.5f, 1e-3f);
    EXPECT_NEAR(hit->point.x, 1.5f, 1e-3f);
    // The normal points out of the face that was hit, back towards the origin of the ray.
    EXPECT_NEAR(hit->normal.x, -1.0f, 1e-3f);
}

struct MaskCase {
    const char* name;
    // One bit per layer: a collider on layer n passes when bit 1 << n is set.
    std::uint32_t layerMask;
    bool hitTriggers;
    float maxDistance;
    /// Names of the expected hits, nearest first.
    std::vector<std::string> expected;
};

class RaycastAllTest : public QueryTest, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(RaycastAllTest, ReturnsWhatTheFilterAllowsNearestFirst) {
    const MaskCase& param = GetParam();
    // Ids are ordered by index alone, which is enough to tell four colliders of one world apart.
    // The lookup below uses at, which throws for an unknown collider, so a stray hit fails the
    // test.
    const std::map<ColliderId, std::string, bool (*)(ColliderId, ColliderId)> names(
        {{nearBox, "near"}, {middleBox, "middle"}, {farBox, "far"}, {triggerBall, "trigger"}},
        [](ColliderId a, ColliderId b) { return a.index < b.index; });
    const auto hits = world.RaycastAll({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, param.maxDistance,
                                       param.layerMask, param.hitTriggers);
    std::vector<std::string> found;
    for (std::size_t i = 0; i < hits.size(); ++i) {
        found.push_back(names.at(hits[i].collider));
        if (i > 0) {
            EXPECT_LE(hits[i - 1].distance, hits[i].distance);
        }
    }
    EXPECT_EQ(found, param.expected);
}

// ShortRay reaches 3: the trigger's surface starts at 3 - 0.3 = 2.7 and counts, the middle box
// starts at 3.5 and does not. NothingInReach ends at 1, before the first face at 1.5. The last
// argument names the cases, and GoogleTest needs those names unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Filters, RaycastAllTest,
    ::testing::Values(
        MaskCase{
            "Everything", kAllLayers, true, PhysicsWorld::kInfinity, {"near", "trigger", "middle", "far"}},
        MaskCase{"NoTriggers", kAllLayers, false, PhysicsWorld::kInfinity, {"near", "middle", "far"}},
        MaskCase{"LayerOneOnly", 1u << 1, true, PhysicsWorld::kInfinity, {"near", "far"}},
        MaskCase{"SkipLayerOne", ~(1u << 1), true, PhysicsWorld::kInfinity, {"trigger", "middle"}},
        MaskCase{"ShortRay", kAllLayers, true, 3.0f, {"near", "trigger"}},
        MaskCase{"NothingInReach", kAllLayers, true, 1.0f, {}}),
    [](const ::testing::TestParamInfo<MaskCase>& info) { return std::string(info.param.name); });

TEST_F(QueryTest, RaycastHitsTheRightColliderOfACompoundBody) {
    BodySettings settings;
    settings.position = {0.0f, 5.0f, 0.0f};
    settings.useGravity = false;
    const BodyId body = world.CreateBody(settings);
    // Both spheres belong to one body and their centres are offsets from it, which puts them at
    // (-1, 5, 0) and (1, 5, 0) in the world.
    ColliderSettings part;
    part.body = body;
    part.shape = ColliderShape::Sphere(0.5f);
    part.centre = {-1.0f, 0.0f, 0.0f};
    part.layer = 4;
    const ColliderId left = world.CreateCollider(part);
    part.centre = {1.0f, 0.0f, 0.0f};
    part.layer = 5;
    const ColliderId right = world.CreateCollider(part);

    // Straight down over the right sphere, whose top is at 5 + 0.5 = 5.5. The hit must name the
    // child collider as well as the body that owns it.
    const auto rightHit = world.Raycast({1.0f, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f});
    ASSERT_TRUE(rightHit.has_value());
    EXPECT_EQ(rightHit->collider, right);
    EXPECT_EQ(rightHit->body, body);
    EXPECT_NEAR(rightHit->point.y, 5.5f, 1e-3f);
    // Through both children: the mask keeps only the left one.
    const auto leftOnly = world.RaycastAll({-5.0f, 5.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 20.0f, 1u << 4);
    ASSERT_EQ(leftOnly.size(), 1u);
    EXPECT_EQ(leftOnly[0].collider, left);
}

TEST_F(QueryTest, SphereOverlapFindsTouchingCollidersByLayer) {
    // Sorting both sides by index keeps the comparison free of the order in which overlaps are
    // returned.
    auto sorted = [](std::vector<ColliderId> ids) {
        std::sort(ids.begin(), ids.end(), [](ColliderId a, ColliderId b) { return a.index < b.index; });
        return ids;
    };
    // The query sphere covers x from 2.8 to 5.2. It reaches into the trigger, which ends at 3.3,
    // but misses the near box, which ends at 2.5, and the far box, which starts at 5.5.
    EXPECT_EQ(sorted(world.SphereOverlap({4.0f, 0.0f, 0.0f}, 1.2f)), sorted({middleBox, triggerBall}));
    EXPECT_EQ(world.SphereOverlap({4.0f, 0.0f, 0.0f}, 1.2f, kAllLayers, false),
              std::vector<ColliderId>{middleBox});
    EXPECT_EQ(world.SphereOverlap({4.0f, 0.0f, 0.0f}, 1.2f, 1u << 3), std::vector<ColliderId>{triggerBall});
    EXPECT_TRUE(world.SphereOverlap({0.0f, 3.0f, 0.0f}, 1.0f).empty());
}

TEST_F(QueryTest, QueriesSeeBodiesWhereTheLastStepLeftThem) {
    BodyId body;
    const ColliderId ball = physics_test::AddBall(world, {0.0f, 10.0f, 0.0f}, &body);
    physics_test::StepFor(world, 30);
    const float y = world.Position(body).y;
    // The ball must have dropped more than a metre, or the empty result at its old height would
    // prove nothing.
    ASSERT_LT(y, 9.0f);
    EXPECT_EQ(world.SphereOverlap({0.0f, y, 0.0f}, 0.1f), std::vector<ColliderId>{ball});
    EXPECT_TRUE(world.SphereOverlap({0.0f, 10.0f, 0.0f}, 0.1f).empty());
}

// A direction of zero length and a negative radius both give an empty result and an error that
// names the function, so callers need no exception handling.
TEST_F(QueryTest, BadQueriesLogAndFindNothing) {
    LogCapture capture;
    EXPECT_FALSE(world.Raycast({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}).has_value());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "PhysicsWorld::Raycast"));
    EXPECT_TRUE(world.SphereOverlap({0.0f, 0.0f, 0.0f}, -1.0f).empty());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "PhysicsWorld::SphereOverlap"));
}

} // namespace
