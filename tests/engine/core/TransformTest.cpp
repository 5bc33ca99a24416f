/*
 * Checks the transform hierarchy: local and world poses, conversion between the two spaces, axis
 * directions, Euler angles, sibling order and reparenting. Most tests build transforms through
 * Make from a table of poses and compare results within a tolerance, since the values pass through
 * float rotations. World values depend on the chain of parents, so several tests change a parent
 * and read the child again.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/math/Rotation.h"

using namespace engine;

namespace {

// An absolute bound, used for positions, scales, angles in degrees and quaternion dot products
// alike.
constexpr float kTolerance = 1e-4f;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const char* what) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(actual[i], expected[i], kTolerance) << what << " component " << i;
    }
}

/// Same rotation, whichever sign the quaternion has.
void ExpectSameRotation(const glm::quat& actual, const glm::quat& expected) {
    // For unit quaternions the dot product is the cosine of half the angle between the rotations,
    // so 1 and -1 both mean equal. A bound of 1e-4 allows a difference of about 1.6 degrees.
    EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1.0f, kTolerance);
}

// A local pose; euler is in degrees around x, y and z.
struct Pose {
    glm::vec3 position;
    glm::vec3 euler;
    glm::vec3 scale;
};

// Every scale here is uniform. A non-uniform parent scale combined with a rotated child gives a
// shear, which position, rotation and scale cannot express, so the world pose could not be kept
// when reparenting.
const Pose kPoses[] = {
    {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
    {{1, 2, 3}, {0, 90, 0}, {2, 2, 2}},
    {{-4, 0.5f, 7}, {30, -45, 10}, {1, 1, 1}},
    {{0, -3, 2}, {-80, 170, 35}, {0.5f, 0.5f, 0.5f}},
};

class TransformTest : public ::testing::Test {
protected:
    Engine engine;

    // The parent is attached at creation and the pose is set afterwards as local values, so with a
    // parent the pose is relative to it. The engine owns the object behind the returned reference.
    static Transform& Make(const char* name, const Pose& pose, Transform* parent = nullptr) {
        Transform& t = GameObject::Create(name, parent)->GetTransform();
        t.SetLocalPosition(pose.position);
        t.SetLocalEulerAngles(pose.euler);
        t.SetLocalScale(pose.scale);
        return t;
    }
};

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
    // Pairs each pose with each, itself included: 16 combinations of parent and child.
    for (const Pose& parentPose : kPoses) {
        for (const Pose& childPose : kPoses) {
            Transform& parent = Make("Parent", parentPose);
            Transform& child = Make("Child", childPose);
            // The child is still a root here, so its world and local positions are the same value;
            // the checks below use it as both.
            const glm::vec3 position = child.Position();
            const glm::quat rotation = child.Rotation();

            // Keeping the world pose means new local values: a child of scale 1 under a parent of
            // scale 2 ends up with local scale 0.5.
            child.SetParent(&parent, true);
            ExpectNear(child.Position(), position, "kept position");
            ExpectSameRotation(child.Rotation(), rotation);
            ExpectNear(child.LossyScale(), childPose.scale, "kept scale");

            child.SetParent(nullptr, true);
            ExpectNear(child.Position(), position, "position after unparenting");
            ExpectNear(child.LocalPosition(), position, "root local position");

            // With false the local values stay, so the same numbers are now read in the parent's
            // space and the child moves in the world.
            child.SetParent(&parent, false);
            ExpectNear(child.LocalPosition(), position, "local position kept");
            ExpectNear(child.Position(), parent.TransformPoint(position), "moved with the parent");
        }
    }
}

TEST_F(TransformTest, TransformPointAndItsInverseRoundTrip) {
    Transform& root = Make("Root", kPoses[2]);
    Transform& middle = Make("Middle", kPoses[1], &root);
    Transform& leaf = Make("Leaf", kPoses[3], &middle);
    const glm::vec3 samples[] = {{0, 0, 0}, {1, 0, 0}, {-2, 5, 0.25f}, {10, -10, 3}};
    for (const glm::vec3& p : samples) {
        ExpectNear(leaf.InverseTransformPoint(leaf.TransformPoint(p)), p, "point");
        ExpectNear(leaf.InverseTransformVector(leaf.TransformVector(p)), p, "vector");
        ExpectNear(leaf.InverseTransformDirection(leaf.TransformDirection(p)), p, "direction");
        // Directions are rotated without being scaled, so their length must survive.
        EXPECT_NEAR(glm::length(leaf.TransformDirection(p)), glm::length(p), kTolerance);
    }
    ExpectNear(leaf.TransformPoint({0, 0, 0}), leaf.Position(), "origin");
}

TEST_F(TransformTest, WorldPoseFollowsAParentThatMovesAfterItWasRead) {
    Transform& parent = Make("Parent", kPoses[0]);
    Transform& child = Make("Child", {{0, 0, 1}, {0, 0, 0}, {1, 1, 1}}, &parent);
    // Reading before the parent moves is the point: a world pose remembered from this read would
    // be out of date below.
    ExpectNear(child.Position(), {0, 0, 1}, "before");
    parent.SetRotation(Euler({0, 90, 0}));
    parent.SetPosition({5, 0, 0});
    // Turned 90 degrees around y, the local offset (0,0,1) becomes (1,0,0); adding the parent's
    // (5,0,0) gives (6,0,0).
    ExpectNear(child.Position(), {6, 0, 0}, "after the parent turned and moved");
    ExpectNear(child.Forward(), {1, 0, 0}, "forward turned with the parent");
}

TEST_F(TransformTest, AxesAreRightXUpYForwardZ) {
    Transform& t = Make("Axes", kPoses[2]);
    ExpectNear(glm::cross(t.Up(), t.Forward()), t.Right(), "right = up x forward");
    Transform& plain = Make("Plain", kPoses[0]);
    ExpectNear(plain.Forward(), {0, 0, 1}, "forward");
    ExpectNear(plain.Right(), {1, 0, 0}, "right");
    ExpectNear(plain.Up(), {0, 1, 0}, "up");
}

TEST_F(TransformTest, LookAtPointsForwardAtTheTarget) {
    Transform& eye = Make("Eye", {{1, 1, 1}, {0, 0, 0}, {1, 1, 1}});
    // The targets lie along +x, straight behind, straight above and at a slant. The one above is
    // the special case, as the view direction is then parallel to the world's up axis.
    const glm::vec3 targets[] = {{5, 1, 1}, {1, 1, -9}, {1, 8, 1}, {-3, -2, 4}};
    for (const glm::vec3& target : targets) {
        eye.LookAt(target);
        ExpectNear(eye.Forward(), glm::normalize(target - glm::vec3(1, 1, 1)), "forward");
        // The eye must not end upside down. Looking straight up puts Up().y at about 0, hence the
        // small negative allowance.
        EXPECT_GE(eye.Up().y, -kTolerance);
    }
}

TEST_F(TransformTest, EulerAnglesRoundTripInDegrees) {
    const glm::vec3 angles[] = {{0, 0, 0}, {10, 20, 30}, {80, 350, 5}, {300, 45, 180}};
    for (const glm::vec3& euler : angles) {
        // Compares rotations, not angles, because different triples can describe the same turn:
        // 350 degrees equals -10.
        ExpectSameRotation(Euler(ToEuler(Euler(euler))), Euler(euler));
    }
    Transform& t = Make("Turned", {{0, 0, 0}, {0, 90, 0}, {1, 1, 1}});
    ExpectNear(t.EulerAngles(), {0, 90, 0}, "euler");
    // Turning back by 90 around the world's y axis cancels the initial angle.
    t.Rotate({0, 1, 0}, -90.0f, Space::World);
    ExpectNear(t.EulerAngles(), {0, 0, 0}, "after rotating back");
}

TEST_F(TransformTest, SiblingOrderAndPathsCanBeChanged) {
    Transform& root = Make("Root", kPoses[0]);
    Transform& a = Make("A", kPoses[0], &root);
    Transform& b = Make("B", kPoses[0], &root);
    Transform& c = Make("C", kPoses[0], &root);
    Make("Hand", kPoses[0], &b);
    // The order goes from A, B, C to C, A, B, which puts A at index 1.
    c.SetAsFirstSibling();
    EXPECT_EQ(root.GetChild(0), &c);
    EXPECT_EQ(a.SiblingIndex(), 1);
    // An index past the end is clamped to the last place, giving C, B, A.
    a.SetSiblingIndex(99);
    EXPECT_EQ(root.GetChild(2), &a);
    // The path names children level by level, starting below root. A missing name or an index out
    // of range yields null.
    EXPECT_EQ(root.Find("B/Hand")->Name(), "Hand");
    EXPECT_EQ(root.Find("B/Foot"), nullptr);
    EXPECT_EQ(root.GetChild(7), nullptr);
}

TEST_F(TransformTest, ParentInsideItsOwnSubtreeIsRefused) {
    const LogCapture log;
    Transform& root = Make("Root", kPoses[0]);
    Transform& child = Make("Child", kPoses[0], &root);
    // Accepting this would close a loop in the parent chain, so the call logs an error and leaves
    // both links as they were.
    root.SetParent(&child);
    EXPECT_EQ(root.Parent(), nullptr);
    EXPECT_EQ(child.Parent(), &root);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "own subtree"));
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDisablesTheSubtree) {
    Transform& hidden = Make("Hidden", kPoses[0]);
    hidden.GetGameObject().SetActive(false);
    Transform& child = Make("Child", kPoses[0]);
    // The child's own flag stays on while the hidden parent makes it inactive in the hierarchy, so
    // unparenting restores it without a SetActive call.
    child.SetParent(&hidden);
    EXPECT_FALSE(child.GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(child.GetGameObject().ActiveSelf());
    child.SetParent(nullptr);
    EXPECT_TRUE(child.GetGameObject().ActiveInHierarchy());
}

} // namespace
