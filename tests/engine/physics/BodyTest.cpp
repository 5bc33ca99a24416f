/*
 * Exercises rigid bodies through the physics world: forces, constraints, kinematic motion,
 * sleeping, joints, fast movers, destruction and misuse. A test creates a world, adds bodies that
 * it then addresses by id, advances time in fixed steps and reads positions and velocities back.
 * Where an exact speed is expected, gravity is switched off so that the applied push is the only
 * cause. Calls with bad arguments or stale ids are expected to log an error and change nothing, so
 * those tests read the log.
 */
#include "PhysicsTestScene.h"

#include "engine/log/Log.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using namespace engine;
using physics_test::AddBall;
using physics_test::AddFloor;
using physics_test::StepFor;

// Settings for bodies that move just by what the test applies: no gravity and no loss of spin.
BodySettings Floating() {
    BodySettings settings;
    settings.useGravity = false;
    settings.angularDrag = 0.0f;
    return settings;
}

TEST(BodyTest, ExplosionPushesAwayAndFadesWithDistance) {
    PhysicsWorld world;
    BodyId near;
    BodyId far;
    BodyId outside;
    AddBall(world, {1.0f, 0.0f, 0.0f}, &near, Floating());
    AddBall(world, {0.0f, 0.0f, -3.0f}, &far, Floating());
    AddBall(world, {5.0f, 0.0f, 0.0f}, &outside, Floating());
    for (const BodyId body : {near, far, outside}) {
        // The default mass is 1, so an impulse of 10 equals a speed change of 10. No step follows,
        // because impulses show in the velocity at once.
        world.AddExplosionForce(body, 10.0f, {0.0f, 0.0f, 0.0f}, 4.0f, 0.0f, ForceMode::Impulse);
    }
    // Full strength would be 10 at the centre: 3/4 of it at 1 m, 1/4 at 3 m, nothing past the radius.
    EXPECT_NEAR(world.Velocity(near).x, 7.5f, 1e-4f);
    EXPECT_NEAR(world.Velocity(near).y, 0.0f, 1e-4f);
    EXPECT_NEAR(world.Velocity(far).z, -2.5f, 1e-4f);
    EXPECT_EQ(world.Velocity(outside), glm::vec3(0.0f));
}

TEST(BodyTest, ExplosionUpwardsModifierLiftsAndZeroRadiusReachesEverywhere) {
    PhysicsWorld world;
    BodyId lifted;
    BodyId distant;
    AddBall(world, {1.0f, 0.0f, 0.0f}, &lifted, Floating());
    AddBall(world, {100.0f, 0.0f, 0.0f}, &distant, Floating());
    // The upward modifier lowers the point the push comes from, but not the strength. That still
    // uses the real distance of 1 m, 10 * (1 - 1/4) = 7.5; the shifted distance of 1.41 m would
    // give about 6.5.
    world.AddExplosionForce(lifted, 10.0f, {0.0f, 0.0f, 0.0f}, 4.0f, 1.0f, ForceMode::VelocityChange);
    // A radius of zero means no falloff, so the full 10 arrives at 100 m.
    world.AddExplosionForce(distant, 10.0f, {0.0f, 0.0f, 0.0f}, 0.0f, 0.0f, ForceMode::VelocityChange);
    const glm::vec3 push = world.Velocity(lifted);
    // Pushed away from (0, -1, 0): as much up as out, 7.5 in all.
    EXPECT_NEAR(push.x, push.y, 1e-4f);
    EXPECT_NEAR(glm::length(push), 7.5f, 1e-4f);
    EXPECT_NEAR(world.Velocity(distant).x, 10.0f, 1e-4f);
}

TEST(BodyTest, ForceModesScaleByMassAndStepAsTheyShould) {
    struct Case {
        ForceMode mode;
        float expectedSpeed;
    };
    // A 2 kg body pushed with 10 along x for one 0.1 s step.
    for (const Case& c : {Case{ForceMode::Force, 0.5f}, Case{ForceMode::Acceleration, 1.0f},
                          Case{ForceMode::Impulse, 5.0f}, Case{ForceMode::VelocityChange, 10.0f}}) {
        // A new world for each mode, so no speed carries over. Force gives 10 / 2 * 0.1 = 0.5,
        // Acceleration drops the mass for 1, Impulse drops the time for 5, and VelocityChange
        // drops both for 10.
        PhysicsWorld world;
        BodySettings settings = Floating();
        settings.mass = 2.0f;
        BodyId body;
        AddBall(world, {0.0f, 0.0f, 0.0f}, &body, settings);
        world.AddForce(body, {10.0f, 0.0f, 0.0f}, c.mode);
        world.Step(0.1f);
        EXPECT_NEAR(world.Velocity(body).x, c.expectedSpeed, 1e-4f) << static_cast<int>(c.mode);
    }
}

/// Drops a few dozen balls in a heap and returns where they rest after two seconds.
std::vector<glm::vec3> RunHeap() {
    PhysicsWorld world;
    AddFloor(world);
    std::vector<BodyId> bodies;
    for (int i = 0; i < 40; ++i) {
        BodyId body;
        // The starts are 0.9 apart in height and shifted a little in x and z, in cycles of 5 and
        // 3, so the column topples instead of balancing.
        AddBall(world, {0.13f * (i % 5), 1.0f + 0.9f * i, 0.07f * (i % 3)}, &body, {}, 0.4f);
        bodies.push_back(body);
    }
    StepFor(world, 150);
    std::vector<glm::vec3> positions;
    for (const BodyId body : bodies) {
        positions.push_back(world.Position(body));
    }
    return positions;
}

TEST(BodyTest, SameInputsGiveTheSameRun) {
    const auto first = RunHeap();
    const auto second = RunHeap();
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        // Compared exactly, without tolerance: any dependence on addresses, timing or unordered
        // iteration would show up in a heap with this many contacts.
        EXPECT_EQ(first[i], second[i]) << i;
    }
    // The heap has really piled up: its balls pushed each other sideways.
    const auto spread =
        std::count_if(first.begin(), first.end(), [](const glm::vec3& p) { return std::abs(p.x) > 1.0f; });
    // Balls start at x between 0 and 0.52, so one beyond 1 can have got there only by being
    // pushed. Without this check, a run with no contacts would pass too.
    EXPECT_GT(spread, 0);
}

TEST(BodyTest, FixedUpdateStepsByTheScaledFixedStep) {
    // Returns the distance fallen as a positive number after ten fixed updates of the given
    // length.
    auto fallAfterTenSteps = [](float fixedDeltaTime) {
        PhysicsWorld world;
        BodyId body;
        AddBall(world, {0.0f, 0.0f, 0.0f}, &body);
        Time time;
        time.SetFixedDeltaTime(fixedDeltaTime);
        for (int i = 0; i < 10; ++i) {
            world.FixedUpdate(time);
        }
        return -world.Position(body).y;
    };
    // Slow motion halves the fixed step: ten steps cover half the time and a quarter of the fall.
    EXPECT_NEAR(fallAfterTenSteps(0.01f) * 4.0f, fallAfterTenSteps(0.02f), 1e-3f);
}

TEST(BodyTest, GravityChangesReachSleepingBodiesToo) {
    PhysicsWorld world;
    EXPECT_EQ(world.Gravity(), glm::vec3(0.0f, -9.81f, 0.0f));
    BodyId sleeper;
    AddBall(world, {0.0f, 0.0f, 0.0f}, &sleeper);
    // The gravity change happens while the body sleeps. If the body kept the old value, it would
    // fall after waking and end below zero.
    world.Sleep(sleeper);
    world.SetGravity({0.0f, 5.0f, 0.0f});
    world.WakeUp(sleeper);
    StepFor(world, 10);
    EXPECT_GT(world.Position(sleeper).y, 0.0f);
}

TEST(BodyTest, FrozenAxesStayPut) {
    PhysicsWorld world;
    BodyId body;
    BodySettings settings;
    // Gravity stays on, so an unchanged height shows that the constraint holds against a lasting
    // force.
    settings.constraints = RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation;
    AddBall(world, {0.0f, 3.0f, 0.0f}, &body, settings);
    world.AddForce(body, {1.0f, 0.0f, 0.0f}, ForceMode::VelocityChange);
    world.AddTorque(body, {0.0f, 0.0f, 5.0f}, ForceMode::VelocityChange);
    StepFor(world, 20);
    EXPECT_FLOAT_EQ(world.Position(body).y, 3.0f);
    // The free axis must still move, which rules out a body that is simply stuck.
    EXPECT_GT(world.Position(body).x, 0.3f);
    EXPECT_EQ(world.AngularVelocity(body), glm::vec3(0.0f));

    // The body is still sliding along x, so freezing must also stop existing motion. The first
    // five steps let it settle before its position is recorded.
    world.SetConstraints(body, RigidbodyConstraints::FreezeAll);
    StepFor(world, 5);
    const glm::vec3 held = world.Position(body);
    StepFor(world, 5);
    EXPECT_EQ(world.Position(body), held);
}

TEST(BodyTest, KinematicMovesInferVelocityAndPushDynamicBodies) {
    PhysicsWorld world;
    BodySettings pusherSettings;
    pusherSettings.isKinematic = true;
    BodyId pusher;
    AddBall(world, {-2.0f, 0.0f, 0.0f}, &pusher, pusherSettings);
    BodyId ball;
    AddBall(world, {0.0f, 0.0f, 0.0f}, &ball, Floating());
    for (int i = 1; i <= 20; ++i) {
        // Each target is 0.1 m further on and is followed by one step of 0.02 s, which is where
        // the 5 m/s below comes from.
        world.MovePosition(pusher, {-2.0f + 0.1f * i, 0.0f, 0.0f});
        world.Step(0.02f);
    }
    EXPECT_NEAR(world.Position(pusher).x, 0.0f, 1e-4f);
    EXPECT_NEAR(world.Velocity(pusher).x, 5.0f, 1e-3f);
    // The pusher ends at x = 0, where the ball began, so the ball has been shoved ahead rather
    // than passed through.
    EXPECT_GT(world.Position(ball).x, 0.9f);
    EXPECT_GT(world.Velocity(ball).x, 1.0f);

    // A teleport is not a move: no velocity comes of it.
    world.SetPosition(pusher, {10.0f, 0.0f, 0.0f});
    world.Step(0.02f);
    EXPECT_EQ(world.Velocity(pusher), glm::vec3(0.0f));
}

// Pairs a detection mode with whether it must keep the ball on the near side of the wall.
struct CcdCase {
    CollisionDetectionMode mode;
    bool stopsAtWall;
};

class CcdTest : public ::testing::TestWithParam<CcdCase> {};

// At 150 m/s a step of 0.02 s covers 3 m, so a check of end positions alone finds the ball in
// front of the wall and then behind it. The wall has no body and is therefore static.
TEST_P(CcdTest, FastSmallBallAndThinWall) {
    PhysicsWorld world;
    ColliderSettings wall;
    wall.shape = ColliderShape::Box({0.05f, 4.0f, 4.0f});
    wall.position = {1.0f, 0.0f, 0.0f};
    world.CreateCollider(wall);
    BodySettings settings = Floating();
    settings.collisionDetection = GetParam().mode;
    settings.velocity = {150.0f, 0.0f, 0.0f};
    BodyId bullet;
    AddBall(world, {0.0f, 0.0f, 0.0f}, &bullet, settings, 0.05f);
    StepFor(world, 3);
    // One comparison covers both outcomes: Discrete is required to pass through, the other modes
    // to stop.
    EXPECT_EQ(world.Position(bullet).x < 1.0f, GetParam().stopsAtWall);
}

INSTANTIATE_TEST_SUITE_P(Modes, CcdTest,
                         ::testing::Values(CcdCase{CollisionDetectionMode::Discrete, false},
                                           CcdCase{CollisionDetectionMode::Continuous, true},
                                           CcdCase{CollisionDetectionMode::ContinuousDynamic, true},
                                           CcdCase{CollisionDetectionMode::ContinuousSpeculative, true}));

TEST(BodyTest, RestingBodiesFallAsleepAndWakeOnRequest) {
    PhysicsWorld world;
    AddFloor(world);
    BodyId body;
    AddBall(world, {0.0f, 0.5f, 0.0f}, &body);
    // Long enough for the ball to settle and for its sleep timer to run out.
    StepFor(world, 200);
    EXPECT_TRUE(world.IsSleeping(body));
    world.WakeUp(body);
    EXPECT_FALSE(world.IsSleeping(body));
    world.Sleep(body);
    EXPECT_TRUE(world.IsSleeping(body));
    // A sleeping body must wake when pushed, or the force would be lost.
    world.AddForce(body, {0.0f, 5.0f, 0.0f}, ForceMode::VelocityChange);
    EXPECT_FALSE(world.IsSleeping(body));
}

TEST(BodyTest, CharacterJointHoldsALimbToItsParent) {
    PhysicsWorld world;
    BodySettings rootSettings;
    rootSettings.isKinematic = true;
    // Kinematic, so gravity and the limb's weight cannot move the anchor point.
    const BodyId root = world.CreateBody(rootSettings);
    BodySettings limbSettings;
    limbSettings.position = {1.0f, 0.0f, 0.0f};
    BodyId limb;
    AddBall(world, limbSettings.position, &limb, limbSettings, 0.2f);
    CharacterJointSettings joint;
    joint.body = limb;
    joint.connectedBody = root;
    // Given relative to the limb at x = 1, so the joint sits at x = 0, the root's centre.
    joint.anchor = {-1.0f, 0.0f, 0.0f};
    const JointId id = world.CreateCharacterJoint(joint);
    ASSERT_TRUE(world.IsValid(id));
    StepFor(world, 100);
    // The limb hangs from the root's centre by a 1 m arm instead of falling away.
    EXPECT_NEAR(glm::length(world.Position(limb)), 1.0f, 0.05f);

    // Destroying a body also ends its joints. The 1 m arm kept the limb from dropping below about
    // -1, so passing -2 proves it is free.
    world.DestroyBody(root);
    EXPECT_FALSE(world.IsValid(id));
    StepFor(world, 50);
    EXPECT_LT(world.Position(limb).y, -2.0f);
}

TEST(BodyTest, ResizingAColliderAtRunTimePushesItsBodyOut) {
    PhysicsWorld world;
    AddFloor(world);
    BodyId body;
    const ColliderId ball = AddBall(world, {0.0f, 0.5f, 0.0f}, &body);
    StepFor(world, 10);
    // The radius grows while the ball lies on the floor, so it suddenly overlaps by about half a
    // metre. The contact must lift it until its centre is 1 m up.
    world.SetShape(ball, ColliderShape::Sphere(1.0f));
    StepFor(world, 60);
    EXPECT_NEAR(world.Position(body).y, 1.0f, 0.05f);
}

TEST(BodyTest, DestroyingABodyLeavesItsCollidersStaticWhereTheyWere) {
    PhysicsWorld world;
    BodyId body;
    const ColliderId ball = AddBall(world, {0.0f, 3.0f, 0.0f}, &body);
    // Lets the ball fall first, so that its collider has to stay at the current place and not
    // return to the start.
    StepFor(world, 10);
    // Read before the body goes, since its id is invalid afterwards.
    const glm::vec3 where = world.Position(body);
    world.DestroyBody(body);
    EXPECT_TRUE(world.IsValid(ball));
    EXPECT_TRUE(world.AttachedBody(ball).IsNull());
    EXPECT_EQ(world.WorldPosition(ball), where);
    // The ray shows that the collider can still be found by queries, not merely that its id is
    // valid.
    const auto hit = world.Raycast({0.0f, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, ball);
}

TEST(BodyTest, MisuseIsLoggedWithThePlaceAndIgnored) {
    PhysicsWorld world;
    // Must exist before the first misuse, as it can only hold what is logged while it is alive.
    LogCapture capture;
    BodyId body;
    AddBall(world, {0.0f, 0.0f, 0.0f}, &body);
    // Leaves body as a stale id for the call below.
    world.DestroyBody(body);
    world.SetVelocity(body, {1.0f, 0.0f, 0.0f});
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "PhysicsWorld::SetVelocity: the body is not valid"));

    ColliderSettings broken;
    broken.shape = ColliderShape::Capsule(0.5f, 2.0f, 3);
    // A rejected shape gives a null id, so callers can test the result.
    EXPECT_TRUE(world.CreateCollider(broken).IsNull());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "PhysicsWorld::CreateCollider: capsule axis"));

    const BodyId other = world.CreateBody();
    world.SetMass(other, -1.0f);
    // The negative mass is refused and the default of 1 stays.
    EXPECT_EQ(world.Mass(other), 1.0f);
    world.Step(0.0f);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "PhysicsWorld::Step"));
}

TEST(BodyTest, StepFromInsideAReportIsRefused) {
    PhysicsWorld world;
    physics_test::RecordingListener listener;
    world.SetContactListener(&listener);
    AddFloor(world);
    // At 0.4 the ball starts lower than the 0.5 used for a ball on the floor elsewhere, so the
    // first step already has a contact to report.
    AddBall(world, {0.0f, 0.4f, 0.0f});
    LogCapture capture;
    // Runs while the outer step is still delivering its reports, when a nested step would change
    // the state being walked through.
    listener.onReport = [&](const physics_test::Report&) { world.Step(0.02f); };
    world.Step(0.02f);
    // Proves that the callback ran, so the logged refusal comes from the nested call.
    EXPECT_FALSE(listener.reports.empty());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "PhysicsWorld::Step: called from inside"));
}

} // namespace
