/*
 * Exercises a head-mounted eye rig: the fixture wires a head, two eyes, a handler and a
 * cone-limiting post processor together, and the tests then set a focus target or weight and read
 * back the result. Focus values and clamped directions can be read at once, while eye rotations
 * and movements are read after the engine has stepped some frames. The straight and random
 * movements act on the same handler, so a test that uses one reads its effect through the
 * handler's weight and focus or through the movement's own target. Routines run on frame time,
 * which makes frame counts stand for durations.
 */
#include "techart/eyes/BaseEyePostProcessor.h"
#include "techart/eyes/EyesHandler.h"
#include "techart/eyes/EyesRandomMovement.h"
#include "techart/eyes/EyesStraightMovement.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/math/Axes.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"
#include "engine/random/Random.h"
#include "tests/support/engine/ExpectVecNear.h"

namespace {

using testsupport::ExpectVecNear;

/// A head at the origin looking along +z with eyes 6 cm apart.
class EyesTest : public ::testing::Test {
protected:
    // The eyes and the processor are handed to the handler before either Init runs, and the
    // processor is initialised with the handler before the handler itself starts. The fixed random
    // state keeps the random movement tests repeatable.
    EyesTest() {
        engine::Log::SetConsoleEnabled(false);
        engine::Random::InitState(7);
        m_left->GetTransform().SetLocalPosition({-0.03f, 0.0f, 0.0f});
        m_right->GetTransform().SetLocalPosition({0.03f, 0.0f, 0.0f});
        m_handler->SetEyes(&m_head->GetTransform(), &m_left->GetTransform(), &m_right->GetTransform());
        m_handler->SetPostProcessor(m_processor);
        m_processor->Init(*m_handler);
        m_handler->Init(m_head->GetTransform());
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            m_engine.Step();
        }
    }

    // Declared first because members are built in this order: the engine has to exist before the
    // initialisers below create objects, and it is destroyed after the other members. The raw
    // pointers are not deleted by the fixture.
    engine::Engine m_engine;
    engine::GameObject* m_head = engine::GameObject::Create("Head");
    engine::GameObject* m_left = engine::GameObject::Create("LeftEye", &m_head->GetTransform());
    engine::GameObject* m_right = engine::GameObject::Create("RightEye", &m_head->GetTransform());
    techart::EyesHandler* m_handler = m_head->AddComponent<techart::EyesHandler>();
    techart::BaseEyePostProcessor* m_processor = m_head->AddComponent<techart::BaseEyePostProcessor>();
};

TEST_F(EyesTest, EachEyeAimsAQuarterOfTheEyeDistanceToItsSide) {
    struct Case {
        float scale;
        float offset;
    };
    // The eyes are 0.06 apart, so scale 1 gives 0.06 / 4 = 0.015 to each side and scale 2 gives
    // 0.03. Scale 0 makes both eyes aim at the very same point.
    for (const Case& c : {Case{1.0f, 0.015f}, Case{0.0f, 0.0f}, Case{2.0f, 0.03f}}) {
        m_handler->SetFocusScale(c.scale);
        m_handler->SetFocusTarget({0.0f, 0.0f, 1.0f});
        ExpectVecNear(m_handler->LeftFocus(), {-c.offset, 0.0f, 1.0f});
        ExpectVecNear(m_handler->RightFocus(), {c.offset, 0.0f, 1.0f});
    }
    EXPECT_NEAR(m_handler->FocusDistance(), 1.0f, 1e-6f);
    m_handler->ResetTarget();
    ExpectVecNear(m_handler->FocusPos(), {0.0f, 0.0f, 1.0f});
}

TEST_F(EyesTest, DirectionsOutsideTheConeComeBackOnIt) {
    // Turning the head makes its forward differ from world +z, so a clamp measured against the
    // world axis would fail here.
    m_head->GetTransform().SetRotation(engine::Euler(0.0f, 90.0f, 0.0f));
    struct Case {
        float degrees;
        glm::vec3 axis;
        float expected;
    };
    // The cone's half angle is 20 degrees: 10 passes unchanged, 30 and 45 are cut to 20. At 90
    // nothing of the direction points forward any more, and at 150 it points behind the head, yet
    // both must still land on the near side of the cone.
    for (const Case& c : {Case{30.0f, engine::kUp, 20.0f}, Case{10.0f, engine::kUp, 10.0f},
                          Case{45.0f, engine::kRight, 20.0f}, Case{0.0f, engine::kUp, 0.0f},
                          Case{90.0f, engine::kUp, 20.0f}, Case{150.0f, engine::kUp, 20.0f}}) {
        const glm::vec3 forward = m_head->GetTransform().Forward();
        const glm::vec3 axis = m_head->GetTransform().TransformDirection(c.axis);
        const glm::vec3 dir = engine::AngleAxis(c.degrees, axis) * forward;
        const glm::vec3 clamped = m_processor->PostProcess(dir);
        EXPECT_NEAR(engine::Angle(clamped, forward), c.expected, 1e-3f) << c.degrees;
        // Cut in the same side direction: still in the plane of the turn.
        EXPECT_NEAR(glm::dot(clamped, axis), 0.0f, 1e-5f) << c.degrees;
    }
}

TEST_F(EyesTest, WeightBlendsTheEyesFromTheirForwardAxis) {
    // The eye starts with a pure roll of 40 degrees, which leaves its forward axis alone and tilts
    // its up axis, so the two checks at weight 0 can tell aiming from roll alignment.
    m_left->GetTransform().SetRotation(engine::Euler(0.0f, 0.0f, 40.0f));
    m_handler->SetFocusTarget({1.0f, 0.0f, 1.0f});
    m_handler->SetWeight(0.0f);
    Frames(1);
    ExpectVecNear(m_left->GetTransform().Forward(), engine::kForward);
    // Only the roll is aligned with the head's up axis.
    ExpectVecNear(m_left->GetTransform().Up(), engine::kUp);
    m_handler->SetWeight(1.0f);
    Frames(1);
    // The target lies roughly 45 degrees to the side, beyond the cone, so full weight stops at 20
    // degrees. The sign of x then shows that the turn went toward the target.
    EXPECT_NEAR(engine::Angle(m_left->GetTransform().Forward(), engine::kForward), 20.0f, 1e-3f);
    EXPECT_GT(m_left->GetTransform().Forward().x, 0.0f);
}

TEST_F(EyesTest, WithoutAPostProcessorTheEyesStayAsAnimated) {
    m_handler->SetPostProcessor(nullptr);
    m_handler->SetFocusTarget({1.0f, 0.0f, 1.0f});
    engine::LogCapture log;
    // Three frames must give a single error, so the missing processor is reported once and not on
    // each frame.
    Frames(3);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    ExpectVecNear(m_left->GetTransform().Forward(), engine::kForward);
}

TEST_F(EyesTest, ProgressReportsEachFrameUntilTheDuration) {
    // Routines started between frames see the last frame's time.
    Frames(1);
    std::vector<float> reports;
    m_handler->StartRoutine(
        techart::BaseEyesMovement::DoProgress(0.5f, [&](float t) { reports.push_back(t); }));
    // One frame is 1/60 s, so 0.5 s takes 30 steps of 1/30 progress, and the report at index 14 is
    // 15/30 = 0.5. A 31st report is allowed because summed float time may fall just short of the
    // end after 30. The last value is compared exactly, so progress has to finish on 1 and not
    // near it.
    Frames(40);
    ASSERT_GE(reports.size(), 30u);
    ASSERT_LE(reports.size(), 31u);
    EXPECT_NEAR(reports.front(), 1.0f / 30.0f, 1e-6f);
    EXPECT_NEAR(reports[14], 0.5f, 1e-5f);
    EXPECT_EQ(reports.back(), 1.0f);
    reports.clear();
    m_handler->StartRoutine(
        techart::BaseEyesMovement::DoProgress(0.0f, [&](float t) { reports.push_back(t); }));
    // A zero duration ends without calling back at all, so callers get no final report of 1.
    Frames(2);
    EXPECT_TRUE(reports.empty());
}

TEST_F(EyesTest, StraightMovementFadesInLooksAtTheTargetAndFadesOut) {
    auto* movement = m_head->AddComponent<techart::EyesStraightMovement>();
    movement->Init(*m_handler);
    m_handler->SetWeight(0.0f);
    movement->SetTarget({0.5f, 0.2f, 2.0f});
    movement->StartMovement();
    EXPECT_TRUE(movement->Moving());
    Frames(60);
    EXPECT_FLOAT_EQ(m_handler->Weight(), 1.0f);
    ExpectVecNear(m_handler->FocusPos(), {0.5f, 0.2f, 2.0f});
    movement->StopMovement();
    // Stopping starts a fade and does not end the movement at once: after 15 frames (0.25 s) it
    // still counts as moving with some weight left, and it is over by 45 frames.
    Frames(15);
    EXPECT_TRUE(movement->Moving());
    EXPECT_GT(m_handler->Weight(), 0.0f);
    Frames(30);
    EXPECT_FALSE(movement->Moving());
    EXPECT_FLOAT_EQ(m_handler->Weight(), 0.0f);
}

// Samples the target after each frame and keeps the distinct values, so a target that never
// changes gives a set of one. Stepping comes in as a callback because Frames is a protected member
// of the fixture.
std::set<std::tuple<float, float, float>> TargetsOver(techart::EyesRandomMovement& movement,
                                                      const std::function<void()>& frame, int frames) {
    std::set<std::tuple<float, float, float>> targets;
    for (int i = 0; i < frames; ++i) {
        frame();
        const glm::vec3& t = movement.TargetFocusPos();
        targets.emplace(t.x, t.y, t.z);
    }
    return targets;
}

TEST_F(EyesTest, RandomMovementChangesTargetsByItsChance) {
    struct Case {
        float chance;
        bool wanders;
    };
    for (const Case& c : {Case{0.0f, false}, Case{1.0f, true}}) {
        auto* movement = m_head->AddComponent<techart::EyesRandomMovement>();
        movement->Init(*m_handler);
        // No idle jitter, short idles: what changes the target is a new pick.
        movement->SetWandering(0.0f, 0.2f, c.chance, 0.5f);
        movement->StartMovement();
        // Half a second passes before sampling, so a change right at the start is not counted as
        // wandering.
        Frames(30);
        const auto targets = TargetsOver(
            *movement, [this] { Frames(1); }, 120);
        EXPECT_EQ(targets.size() > 1, c.wanders) << c.chance;
        // Every target stays inside the cone.
        const glm::vec3 toTarget = movement->TargetFocusPos() - m_handler->EyesPos();
        // The horizontal angle is atan(x / z), turned from radians to degrees by the division; x =
        // 0.364 at z = 1 is about 20 degrees.
        EXPECT_LE(std::abs(std::atan(toTarget.x / toTarget.z)) / 0.017453292f, 20.0f + 1e-3f);
        movement->StopMovement();
        // Removed at once so that the next case's movement is the sole one driving the handler.
        engine::Object::DestroyImmediate(movement);
    }
}

TEST_F(EyesTest, RandomMovementWithNoTimeToIdleStillYieldsFrames) {
    auto* movement = m_head->AddComponent<techart::EyesRandomMovement>();
    movement->Init(*m_handler);
    // With a zero idle time, a routine loop that waits only while idling would spin forever inside
    // Step. Reaching frame 5 shows that it gives control back.
    movement->SetWandering(5.0f, 0.0f, 0.0f, 0.5f);
    movement->StartMovement();
    Frames(5);
    EXPECT_EQ(m_engine.GetTime().FrameCount(), 5);
}

} // namespace
