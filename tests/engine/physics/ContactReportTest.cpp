/*
 * Drives a PhysicsWorld directly, without engine or GameObjects, and checks which contact reports
 * its listener receives. Tests add colliders and bodies, advance the world in steps of 0.02 s,
 * then ask the recording listener for the reports of one kind received by one collider. Reports
 * pile up until a test clears them, so an expected count covers everything since the last clear. A
 * table of pairs runs the same enter, stay and exit sequence for different mixes of static,
 * kinematic, dynamic and trigger colliders.
 */
#include "PhysicsTestScene.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;
using physics_test::AddBall;
using physics_test::AddFloor;
using physics_test::RecordingListener;
using physics_test::StepFor;

/// A world whose reports a recording listener keeps.
class ContactReportTest : public ::testing::Test {
protected:
    // Registered in the body, when both world and listener have been constructed. The world is
    // handed the listener's address, so the two must stay together.
    ContactReportTest() { world.SetContactListener(&listener); }

    PhysicsWorld world;
    RecordingListener listener;
};

/// Steps until the collider has received a report of the kind; false after `limit` steps.
bool StepUntil(PhysicsWorld& world, RecordingListener& listener, const std::string& kind, ColliderId self,
               int limit = 200) {
    for (int i = 0; i < limit; ++i) {
        world.Step(0.02f);
        // Looked up after each step, so the world stops right at the step that delivered the
        // report. Older reports count as well: if the kind is already recorded for this collider,
        // one step is enough to return true.
        if (!listener.Of(kind, self).empty()) {
            return true;
        }
    }
    // With the default limit this means 200 steps of 0.02 s, four simulated seconds, went by
    // without the report.
    return false;
}

// Follows one contact through its whole life: landing, ten resting steps, and a teleport away.
// Each phase looks at both sides, because each collider gets its own report with the other one
// named.
TEST_F(ContactReportTest, BallOnFloorEntersStaysAndExitsWithPointsAndNormals) {
    const ColliderId floor = AddFloor(world);
    BodyId body;
    const ColliderId ball = AddBall(world, {0.0f, 2.0f, 0.0f}, &body);

    ASSERT_TRUE(StepUntil(world, listener, "CollisionEnter", ball));
    const auto enters = listener.Of("CollisionEnter", ball);
    ASSERT_EQ(enters.size(), 1u);
    EXPECT_EQ(enters[0].other, floor);
    ASSERT_FALSE(enters[0].contacts.empty());
    const ContactPointRecord& point = enters[0].contacts.front();
    EXPECT_NEAR(point.normal.y, 1.0f, 1e-3f);
    EXPECT_NEAR(point.point.y, 0.0f, 0.05f);
    EXPECT_NEAR(point.point.x, 0.0f, 0.05f);
    // Within a report, "this" is the receiver, so the ball's copy lists the ball first.
    EXPECT_EQ(point.thisCollider, ball);
    EXPECT_EQ(point.otherCollider, floor);
    // The floor stands still and the ball was falling onto it.
    EXPECT_GT(enters[0].relativeVelocity.y, 1.0f);

    const auto floorEnters = listener.Of("CollisionEnter", floor);
    ASSERT_EQ(floorEnters.size(), 1u);
    EXPECT_EQ(floorEnters[0].other, ball);
    ASSERT_FALSE(floorEnters[0].contacts.empty());
    // The same contact seen from the floor, with the normal turned round: +1 in y for the ball, -1
    // here.
    EXPECT_NEAR(floorEnters[0].contacts.front().normal.y, -1.0f, 1e-3f);

    // Drops the landing reports, so ten steps must give exactly ten stays on each side and no new
    // enter.
    listener.reports.clear();
    StepFor(world, 10);
    EXPECT_EQ(listener.Of("CollisionStay", ball).size(), 10u);
    EXPECT_EQ(listener.Of("CollisionStay", floor).size(), 10u);
    EXPECT_TRUE(listener.Of("CollisionEnter", ball).empty());
    EXPECT_FALSE(listener.Of("CollisionStay", ball).back().contacts.empty());

    listener.reports.clear();
    // Lifts the ball from about 0.5 to 5 without any motion in between. The next step finds the
    // pair apart and must report the exit.
    world.SetPosition(body, {0.0f, 5.0f, 0.0f});
    world.Step(0.02f);
    const auto exits = listener.Of("CollisionExit", ball);
    ASSERT_EQ(exits.size(), 1u);
    EXPECT_EQ(exits[0].other, floor);
    // Nothing touches any more, so an exit carries no contact points.
    EXPECT_TRUE(exits[0].contacts.empty());
    EXPECT_EQ(listener.Of("CollisionExit", floor).size(), 1u);
    world.Step(0.02f);
    // The reports were not cleared, so a count that is still one shows the exit is not repeated in
    // the following step.
    EXPECT_EQ(listener.Of("CollisionExit", ball).size(), 1u);
}

// Static stands for a collider without a body. The other two have one and differ in the
// isKinematic setting.
enum class Motion { Static, Kinematic, Dynamic };

// One row of the table. Sphere a stays at the origin and b is brought to it and taken away again;
// `name` becomes part of the test's name.
struct PairCase {
    const char* name;
    Motion aMotion;
    bool aTrigger;
    Motion bMotion;
    bool bTrigger;
    /// "Collision" or "Trigger".
    const char* expected;
};

// Joins the fixture with the parameter interface, so that each table row gets a new world and
// listener.
class PairKindTest : public ContactReportTest, public ::testing::WithParamInterface<PairCase> {};

/// A sphere of radius 0.5 that moves as asked; returns its collider and, through `body`, its body.
ColliderId AddSphere(PhysicsWorld& world, Motion motion, bool isTrigger, glm::vec3 position, BodyId& body) {
    if (motion == Motion::Static) {
        ColliderSettings settings;
        settings.shape = ColliderShape::Sphere(0.5f);
        settings.position = position;
        settings.isTrigger = isTrigger;
        // A null id marks the missing body, and the velocity check later skips it by asking
        // IsValid.
        body = {};
        return world.CreateCollider(settings);
    }
    BodySettings settings;
    settings.isKinematic = motion == Motion::Kinematic;
    // Without gravity a dynamic sphere stays at rest, so any velocity found later could only come
    // from the contact.
    settings.useGravity = false;
    return AddBall(world, position, &body, settings, 0.5f, isTrigger);
}

// Picks the call that suits the motion: a static sphere has no body, so its collider's pose is
// set, a kinematic one is given a target for the next step, and a dynamic one is placed directly.
void MoveSphere(PhysicsWorld& world, Motion motion, ColliderId collider, BodyId body, glm::vec3 position) {
    switch (motion) {
    case Motion::Static:
        world.SetPose(collider, position, glm::quat(1, 0, 0, 0));
        break;
    case Motion::Kinematic:
        world.MovePosition(body, position);
        break;
    case Motion::Dynamic:
        world.SetPosition(body, position);
        break;
    }
}

TEST_P(PairKindTest, ReportsEnterAndExitOnBothSides) {
    const PairCase& pair = GetParam();
    BodyId bodyA;
    BodyId bodyB;
    const ColliderId a = AddSphere(world, pair.aMotion, pair.aTrigger, {0.0f, 0.0f, 0.0f}, bodyA);
    const ColliderId b = AddSphere(world, pair.bMotion, pair.bTrigger, {3.0f, 0.0f, 0.0f}, bodyB);
    // The centres are 3 apart and the radii add up to 1, so a gap of 2 must yield no report.
    world.Step(0.02f);
    EXPECT_TRUE(listener.reports.empty());

    // At a distance of 0.7 the spheres overlap by 0.3.
    MoveSphere(world, pair.bMotion, b, bodyB, {0.7f, 0.0f, 0.0f});
    world.Step(0.02f);
    const std::string prefix = pair.expected;
    // The opposite kind, used to show that a pair reports as a collision or as a trigger but not
    // as both.
    const std::string otherPrefix = prefix == "Trigger" ? "Collision" : "Trigger";
    ASSERT_EQ(listener.Of(prefix + "Enter", a).size(), 1u);
    ASSERT_EQ(listener.Of(prefix + "Enter", b).size(), 1u);
    EXPECT_EQ(listener.Of(prefix + "Enter", a)[0].other, b);
    EXPECT_TRUE(listener.Of(otherPrefix + "Enter", a).empty());
    if (prefix == "Collision") {
        const auto contacts = listener.Of("CollisionEnter", a)[0].contacts;
        ASSERT_FALSE(contacts.empty());
        // From a's side the normal points from b (at +x) towards a.
        EXPECT_LT(contacts.front().normal.x, -0.9f);
    }
    // Triggers and kinematic pairs never push each other.
    for (const BodyId body : {bodyA, bodyB}) {
        // Leaves only dynamic bodies to check, since static spheres have no valid body and a
        // kinematic body may have velocity from being moved.
        if (world.IsValid(body) && !world.IsKinematic(body)) {
            EXPECT_NEAR(glm::length(world.Velocity(body)), 0.0f, 1e-4f) << pair.name;
        }
    }

    world.Step(0.02f);
    // Exactly one stay after two touching steps: the step that reports the enter does not report a
    // stay as well.
    EXPECT_EQ(listener.Of(prefix + "Stay", a).size(), 1u);
    MoveSphere(world, pair.bMotion, b, bodyB, {3.0f, 0.0f, 0.0f});
    world.Step(0.02f);
    // A second step after the separation, so that a repeated exit would show up as a count of two.
    world.Step(0.02f);
    EXPECT_EQ(listener.Of(prefix + "Exit", a).size(), 1u);
    EXPECT_EQ(listener.Of(prefix + "Exit", b).size(), 1u);
}

// A trigger on either side turns the pair into a trigger pair, while two solid colliders report a
// collision even if neither is dynamic. The last argument names each case; gtest needs those names
// to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    PairKinds, PairKindTest,
    ::testing::Values(
        PairCase{"KinematicKinematic", Motion::Kinematic, false, Motion::Kinematic, false, "Collision"},
        PairCase{"KinematicTriggerVsKinematic", Motion::Kinematic, true, Motion::Kinematic, false, "Trigger"},
        PairCase{"KinematicTriggerVsKinematicTrigger", Motion::Kinematic, true, Motion::Kinematic, true,
                 "Trigger"},
        PairCase{"StaticTriggerVsDynamic", Motion::Static, true, Motion::Dynamic, false, "Trigger"},
        PairCase{"KinematicTriggerVsDynamic", Motion::Kinematic, true, Motion::Dynamic, false, "Trigger"},
        PairCase{"StaticVsKinematic", Motion::Static, false, Motion::Kinematic, false, "Collision"}),
    [](const ::testing::TestParamInfo<PairCase>& info) { return std::string(info.param.name); });

// Neither collider belongs to a body, and making one of them a trigger does not change that the
// pair stays silent.
TEST_F(ContactReportTest, StaticCollidersNeverReportToEachOther) {
    AddFloor(world);
    ColliderSettings overlapping;
    overlapping.shape = ColliderShape::Sphere(1.0f);
    overlapping.isTrigger = true;
    world.CreateCollider(overlapping);
    StepFor(world, 3);
    EXPECT_TRUE(listener.reports.empty());
}

TEST_F(ContactReportTest, IgnoredLayersPassThroughWhileOthersLand) {
    AddFloor(world, 4);
    world.IgnoreLayerCollision(3, 4);
    // Set as (3, 4) and read as (4, 3), because the order of the two layers must not matter.
    EXPECT_TRUE(world.GetIgnoreLayerCollision(4, 3));
    BodyId ghostBody;
    BodyId solidBody;
    const ColliderId ghost = AddBall(world, {0.0f, 1.0f, 0.0f}, &ghostBody, {}, 0.5f, false, 3);
    const ColliderId solid = AddBall(world, {3.0f, 1.0f, 0.0f}, &solidBody, {}, 0.5f, false, 5);
    // Two simulated seconds, enough for the ghost to drop far below the floor while the solid ball
    // comes to rest at its radius.
    StepFor(world, 100);
    EXPECT_LT(world.Position(ghostBody).y, -3.0f);
    EXPECT_NEAR(world.Position(solidBody).y, 0.5f, 0.05f);
    EXPECT_TRUE(listener.Of("CollisionEnter", ghost).empty());
    EXPECT_EQ(listener.Of("CollisionEnter", solid).size(), 1u);
}

// The rule changes while the ball is already resting, so the existing contact has to end with an
// exit in the next step. The ball then sinks through the floor that had carried it.
TEST_F(ContactReportTest, IgnoringLayersOfTouchingCollidersEndsTheContact) {
    AddFloor(world, 0);
    BodyId body;
    const ColliderId ball = AddBall(world, {0.0f, 1.0f, 0.0f}, &body, {}, 0.5f, false, 6);
    ASSERT_TRUE(StepUntil(world, listener, "CollisionEnter", ball));
    world.IgnoreLayerCollision(6, 0);
    world.Step(0.02f);
    EXPECT_EQ(listener.Of("CollisionExit", ball).size(), 1u);
    StepFor(world, 50);
    EXPECT_LT(world.Position(body).y, 0.0f);
}

// Two balls fall from the same height, so both contacts can be due in the same step. The first
// enter to be delivered destroys colliders that the remaining reports would name.
TEST_F(ContactReportTest, DestroyingCollidersInsideAReportIsSafe) {
    const ColliderId floor = AddFloor(world);
    BodyId body;
    const ColliderId ball = AddBall(world, {0.0f, 1.0f, 0.0f}, &body);
    BodyId otherBody;
    const ColliderId otherBall = AddBall(world, {3.0f, 1.0f, 0.0f}, &otherBody);
    // Acts on enters only. The world is changed in the middle of delivery, and the ids must read
    // as invalid right after the calls, before the step has finished.
    listener.onReport = [&](const physics_test::Report& report) {
        if (report.kind != "CollisionEnter") {
            return;
        }
        // Whoever hears first removes the other side, and the second ball goes entirely.
        world.DestroyCollider(report.self == floor ? report.other : floor);
        // Guards against destroying the second ball again if the handler runs more than once.
        if (world.IsValid(otherBody)) {
            world.DestroyBody(otherBody);
            world.DestroyCollider(otherBall);
        }
        EXPECT_FALSE(world.IsValid(floor) && world.IsValid(ball));
        EXPECT_FALSE(world.IsValid(otherBody));
    };
    StepFor(world, 60);
    std::size_t enters = 0;
    for (const auto& report : listener.reports) {
        enters += report.kind == "CollisionEnter" ? 1 : 0;
    }
    // Either the floor or both balls are gone after the first enter, so no later report has two
    // living colliders and none may be delivered.
    EXPECT_EQ(enters, 1u);
    EXPECT_FALSE(world.IsValid(otherBall));
    // Whichever side was removed, nothing holds the ball up any more or it lies on the floor alone.
    if (!world.IsValid(floor)) {
        EXPECT_LT(world.Position(body).y, 0.0f);
    }
}

TEST_F(ContactReportTest, TriggerOnAKinematicBodyFollowsItsMoves) {
    BodySettings handSettings;
    handSettings.isKinematic = true;
    handSettings.position = {-3.0f, 0.0f, 0.0f};
    const BodyId hand = world.CreateBody(handSettings);
    ColliderSettings blade;
    blade.shape = ColliderShape::Box({1.0f, 0.2f, 0.2f});
    blade.body = hand;
    // Relative to the body: with the hand at x = -3 the blade's centre is at -2.2.
    blade.position = {0.8f, 0.0f, 0.0f};
    blade.isTrigger = true;
    const ColliderId weapon = world.CreateCollider(blade);
    BodySettings boneSettings;
    boneSettings.isKinematic = true;
    // AddBall puts its position argument into the settings, and nullptr is passed because the
    // bone's body is not needed again.
    const ColliderId bone = AddBall(world, {0.0f, 0.0f, 0.0f}, nullptr, boneSettings, 0.3f);

    for (int i = 0; i < 40 && listener.Of("TriggerEnter", bone).empty(); ++i) {
        // Each target is built on the position reached in the step before. Touching needs the hand
        // to travel from -3 to -1.6, or 14 moves of 0.1, well below the limit of 40; the tolerance
        // of 0.15 allows for one extra move.
        world.MovePosition(hand, world.Position(hand) + glm::vec3(0.1f, 0.0f, 0.0f));
        world.Step(0.02f);
    }
    ASSERT_EQ(listener.Of("TriggerEnter", bone).size(), 1u);
    EXPECT_EQ(listener.Of("TriggerEnter", bone)[0].other, weapon);
    // The blade reaches 1.3 m ahead of the hand and the bone's surface is 0.3 m short of its centre.
    EXPECT_NEAR(world.Position(hand).x, -1.6f, 0.15f);
}

} // namespace
