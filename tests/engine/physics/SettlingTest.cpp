/*
 * Steps small physics worlds and checks how bodies slow down, fall asleep or leave the simulation,
 * along with contact reports and the solver's pass count. Each case builds its own world, so no
 * contact or sleep state carries over. Where the outcome depends on the solver, the checks use
 * bounds or compare two runs instead of fixing exact numbers.
 */
#include "PhysicsTestScene.h"

#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace engine;
using physics_test::AddBall;
using physics_test::AddFloor;
using physics_test::RecordingListener;
using physics_test::StepFor;

/// A small ball rolling at 2 m/s along a floor, both with the given rolling friction.
float DistanceRolled(float rollingFriction, int steps) {
    PhysicsWorld world;
    const ColliderId floor = AddFloor(world);
    BodySettings settings;
    // Angular drag would also slow the spin, so it is switched off to leave rolling friction as
    // the cause of any stop.
    settings.angularDrag = 0.0f;
    BodyId ball;
    const ColliderId sphere = AddBall(world, {0.0f, 0.1f, 0.0f}, &ball, settings, 0.1f);
    world.SetMaterial(sphere, {0.5f, rollingFriction, 0.0f});
    world.SetMaterial(floor, {0.5f, rollingFriction, 0.0f});
    world.SetVelocity(ball, {2.0f, 0.0f, 0.0f});
    // Spin and speed match for rolling without slipping: 20 rad/s times the radius of 0.1 is 2
    // m/s, and a negative turn about z rolls towards +x. A mismatch would let sliding friction
    // change the speed first.
    world.SetAngularVelocity(ball, {0.0f, 0.0f, -20.0f});
    StepFor(world, steps);
    return world.Position(ball).x;
}

TEST(SettlingTest, RollingFrictionBringsABallToRest) {
    // Without it the ball keeps its speed on a flat floor; with it, it stops within a few metres.
    EXPECT_GT(DistanceRolled(0.0f, 250), 9.0f);
    // The same run with twice the steps must end in the same place; a ball still creeping after
    // 250 steps would get further in 500.
    const float settled = DistanceRolled(0.3f, 250);
    EXPECT_LT(settled, 3.0f);
    EXPECT_NEAR(DistanceRolled(0.3f, 500), settled, 0.01f);
}

// Each case brackets the moment of falling asleep: still awake after awakeAt steps, asleep by
// asleepBy. The second case keeps the default thresholds and is given longer.
TEST(SettlingTest, ABodyFallsAsleepAfterItsOwnQuietTime) {
    struct Case {
        SleepThresholds sleep;
        int asleepBy;
        int awakeAt;
    };
    // The ball comes to rest on the floor within about half a second of being dropped.
    for (const Case& c : {Case{{0.5f, 1.0f, 0.5f}, 75, 30}, Case{{}, 175, 100}}) {
        PhysicsWorld world;
        AddFloor(world);
        BodySettings settings;
        settings.sleep = c.sleep;
        BodyId ball;
        AddBall(world, {0.0f, 0.6f, 0.0f}, &ball, settings);
        StepFor(world, c.awakeAt);
        EXPECT_FALSE(world.IsSleeping(ball)) << c.sleep.time;
        // Only the remainder is run, 75 - 30 = 45 steps in the first case, so asleepBy counts from
        // the drop.
        StepFor(world, c.asleepBy - c.awakeAt);
        EXPECT_TRUE(world.IsSleeping(ball)) << c.sleep.time;
        EXPECT_EQ(world.GetSleepThresholds(ball).time, c.sleep.time);
        // A sleeping body must not be listed as moved.
        EXPECT_TRUE(world.MovedBodies().empty());
    }
}

TEST(SettlingTest, BodiesBelowTheKillHeightAreTakenOutOnce) {
    PhysicsWorld world;
    world.SetKillHeight(-2.0f);
    BodyId falling;
    BodyId kinematic;
    AddBall(world, {0.0f, 0.0f, 0.0f}, &falling);
    BodySettings still;
    still.isKinematic = true;
    // This ball starts below the kill height already, but being kinematic it must stay out of the
    // fallen list.
    AddBall(world, {5.0f, -5.0f, 0.0f}, &kinematic, still);
    std::vector<BodyId> takenOut;
    for (int step = 0; step < 100; ++step) {
        world.Step(0.02f);
        // The list covers the latest step only, so it is gathered after each one; a body reported
        // twice would show up as a second entry.
        takenOut.insert(takenOut.end(), world.FallenBodies().begin(), world.FallenBodies().end());
    }
    ASSERT_EQ(takenOut.size(), 1u);
    EXPECT_EQ(takenOut[0], falling);
    const float frozenAt = world.Position(falling).y;
    EXPECT_LT(frozenAt, -2.0f);
    // At 10 m/s one step of 0.02 s covers 0.2 m, so a body stopped in the step that crosses -2 is
    // still above -2.5.
    EXPECT_GT(frozenAt, -2.5f);
    // A push this strong would move a live body far down, so the exact match below shows that the
    // body no longer takes part.
    world.AddForce(falling, {0.0f, -100.0f, 0.0f}, ForceMode::VelocityChange);
    StepFor(world, 10);
    EXPECT_EQ(world.Position(falling).y, frozenAt);
}

TEST(SettlingTest, ReportsGoOnlyWhereAsked) {
    PhysicsWorld world;
    RecordingListener listener;
    world.SetContactListener(&listener);
    const ColliderId floor = AddFloor(world);
    BodyId body;
    const ColliderId ball = AddBall(world, {0.0f, 0.6f, 0.0f}, &body);
    // Reports are chosen per collider. The ball asks for enter and exit but not stay, the floor
    // for nothing, so one contact reaches the listener from the ball's side only.
    world.SetReports(ball, ContactEvents::CollisionEnter | ContactEvents::CollisionExit);
    world.SetReports(floor, ContactEvents::None);
    StepFor(world, 50);
    EXPECT_EQ(listener.Of("CollisionEnter", ball).size(), 1u);
    EXPECT_TRUE(listener.Of("CollisionStay", ball).empty());
    EXPECT_TRUE(listener.Of("CollisionEnter", floor).empty());

    world.SetVelocity(body, {0.0f, 5.0f, 0.0f});
    StepFor(world, 5);
    EXPECT_EQ(listener.Of("CollisionExit", ball).size(), 1u);
    // A pair neither side wants to hear of is not even tracked.
    world.SetReports(ball, ContactEvents::None);
    // Earlier reports are dropped so that the final check sees only what arrives after the ball's
    // reports were turned off.
    listener.reports.clear();
    StepFor(world, 100);
    EXPECT_TRUE(listener.reports.empty());
}

TEST(SettlingTest, SolverPassesAreASettingOfTheWorld) {
    PhysicsWorld world;
    EXPECT_EQ(world.SolverIterations(), 10);
    world.SetSolverIterations(4);
    EXPECT_EQ(world.SolverIterations(), 4);
    LogCapture capture;
    // Zero passes are refused: the 4 set before stays and an error is logged.
    world.SetSolverIterations(0);
    EXPECT_EQ(world.SolverIterations(), 4);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "PhysicsWorld::SetSolverIterations"));
}

} // namespace
