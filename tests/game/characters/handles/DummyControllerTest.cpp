/*
 * Checks how one hand handle behaves while it is dragged, clamped, released and told about the
 * game's phases. The rig supplies a body with bones, and its IK weight is zero so that handle
 * positions can be compared with bones that do not move. Tests call the handle directly and step
 * the engine where readiness or the timed return is at stake. Square and circle clamps are tried
 * both through the handle and on their own. Select and release signals are collected by the
 * fixture for the tests that care about their order.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/characters/handles/AvatarIKDummy.h"
#include "game/characters/handles/CircleClamp.h"
#include "game/characters/handles/SquareClamp.h"
#include "tests/support/game/PoseRig.h"

namespace game {
namespace {

using engine::HumanBodyBones;

// The handle's starting offset from the hand bone. It has a part in x, y and z terms that differ,
// with a length of about 0.36, which the release test expects to survive when the offset turns.
constexpr glm::vec3 kHandOffset{-0.3f, 0.0f, -0.2f};

class DummyControllerTest : public ::testing::Test {
protected:
    DummyControllerTest() {
        rig.StartAnimator();
        rig.controller->m_ikWeight = 0.0f; // the bones stay where the rig put them
        hand = rig.AddHandle<AvatarIKDummy>("LeftHandDummy", HumanBodyBones::LeftHand, kHandOffset);
        // Besides logging the order of events, this checks that the signal names the handle that
        // sent it.
        rig.bus->Subscribe<DummyController::DummySignalData>(
            [this](const DummyController::DummySignalData& data) {
                signals.push_back(data.isSelect ? "select" : "release");
                EXPECT_EQ(data.dummyController, hand);
            });
    }

    // Holds only until the first far release, which turns the offset; after that the handle's own
    // OriginDummyPosition() has to be asked.
    glm::vec3 Rest() const { return rig.leftHand->Position() + kHandOffset; }
    glm::vec3 At() const { return hand->GetTransform().Position(); }

    // A whole gesture in one go, with no frame between its steps. The closing deselection is what
    // lets the handle start its way back.
    void Drag(const glm::vec3& to) {
        hand->SetIsSelected(true);
        hand->Move(to);
        hand->SetIsSelected(false);
    }

    // Declared before the rig so that the engine exists while the rig creates its objects, and is
    // still there when the rig is destroyed.
    engine::Engine engine;
    testsupport::PoseRig rig;
    AvatarIKDummy* hand = nullptr;
    std::vector<std::string> signals;
};

TEST_F(DummyControllerTest, ADragKeepsTheDepthOfItsPlaneAndStaysInsideTheClamp) {
    auto* clamp = hand->GetGameObject().AddComponent<SquareClamp>();
    // The limits are half sizes measured from the centre. Around (0, 1, 0) the fight plane allows
    // x from -0.5 to 0.5 and y from 0.75 to 1.25; the bonus plane allows z from -0.5 to 0.5 and
    // the same y range.
    clamp->m_OxClamp = 0.5f;
    clamp->m_OyClamp = 0.25f;
    clamp->m_OzBonusClamp = 0.5f;
    clamp->m_OyBonusClamp = 0.25f;
    struct Case {
        EMovePlane plane;
        bool clamped;
        glm::vec3 to;
        glm::vec3 expected;
    };
    const glm::vec3 start = At();
    const glm::vec3 centre{0.0f, 1.0f, 0.0f};
    // The fight plane moves x and y and keeps z, while the bonus plane moves y and z and keeps x.
    // In the third case x = 3 is cut to 0.5, but y = 0.9 is already inside 0.75 to 1.25 and passes
    // unchanged.
    for (const Case& c : {
             Case{EMovePlane::Fight, false, {3.0f, 2.0f, 7.0f}, {3.0f, 2.0f, start.z}},
             Case{EMovePlane::Bonus, false, {3.0f, 2.0f, 7.0f}, {start.x, 2.0f, 7.0f}},
             Case{EMovePlane::Fight, true, {3.0f, 0.9f, 7.0f}, {0.5f, 0.9f, start.z}},
             Case{EMovePlane::Fight, true, {-3.0f, -3.0f, 7.0f}, {-0.5f, 0.75f, start.z}},
             Case{EMovePlane::Bonus, true, {3.0f, 3.0f, -7.0f}, {start.x, 1.25f, -0.5f}},
         }) {
        // The cases share one handle, and the axis a drag keeps is read from where the handle
        // stands. Without the reset, the z of 7 left by the second case would become the depth of
        // the third.
        hand->GetTransform().SetPosition(start);
        hand->Init(c.plane);
        hand->m_clamp = c.clamped ? clamp : nullptr;
        clamp->Setup(centre, c.plane);
        hand->Move(c.to);
        const glm::vec3 at = At();
        EXPECT_NEAR(at.x, c.expected.x, 1e-5f) << static_cast<int>(c.plane) << " clamped " << c.clamped;
        EXPECT_NEAR(at.y, c.expected.y, 1e-5f) << static_cast<int>(c.plane) << " clamped " << c.clamped;
        EXPECT_NEAR(at.z, c.expected.z, 1e-5f) << static_cast<int>(c.plane) << " clamped " << c.clamped;
    }
}

TEST_F(DummyControllerTest, ABonusHandleReadyAfterThePushIsClampedAroundItsBodyAndKeepsItsDepth) {
    // A bonus level's run starts at once, before a body loaded at the level's start has its handles ready:
    // the push that sets the clamps up is over when they subscribe.
    rig.body->GetTransform().SetPosition({6.0f, 0.0f, 2.0f});
    auto* clamp = hand->GetGameObject().AddComponent<SquareClamp>();
    clamp->m_OzBonusClamp = 0.5f;
    clamp->m_OyBonusClamp = 0.25f;
    // For the bonus plane the first number is an offset along z and the second along y. The centre
    // is therefore y = 0 + 1 and z = 2 + 0, and a drag to y = 9, z = 9 ends at 1.25 and 2.5.
    // Around the origin z would have stopped at 0.5.
    clamp->m_centerBonusOffset = {0.0f, 1.0f};
    hand->m_clamp = clamp;
    const glm::vec3 start = At();
    hand->Init(EMovePlane::Bonus);
    engine.Run(3);
    ASSERT_TRUE(hand->IsInited());
    hand->Move({0.0f, 9.0f, 9.0f});
    EXPECT_NEAR(At().x, start.x, 1e-5f) << "a drag in the wall's plane never changes the depth";
    EXPECT_NEAR(At().y, 1.25f, 1e-5f);
    EXPECT_NEAR(At().z, 2.5f, 1e-5f) << "clamped around the body, not around the world's origin";
}

TEST_F(DummyControllerTest, AHandleReleasedNearItsRestPointStaysAndFromFarAwayReturnsOverTheReturnDuration) {
    hand->Init(EMovePlane::Fight);
    engine.Step();
    ASSERT_TRUE(hand->IsInited());
    hand->CalculateOffset();

    // This is about 0.07 from the rest point, below the 0.1 at which a handle starts to return.
    const glm::vec3 near = Rest() + glm::vec3(0.05f, 0.05f, 0.0f);
    Drag(near);
    // Forty frames are about 0.67 s, longer than a full return, so a handle that wrongly set off
    // would have left this spot.
    engine.Run(40);
    EXPECT_LT(glm::length(At() - near), 1e-5f) << "within 0.1 of its rest point the handle stays";

    // A release aims the limb's rest offset at the handle, so the rest point now lies that way.
    const glm::vec3 rest = hand->OriginDummyPosition();
    // The step (0.6, 0.8) has length 1, so the distance left can be read directly as the share of
    // the way still to go.
    const glm::vec3 far = rest + glm::vec3(0.6f, 0.8f, 0.0f);
    Drag(far);
    engine.Run(15); // a quarter of a second
    const float halfway = glm::length(At() - rest);
    EXPECT_GT(halfway, 0.05f);
    EXPECT_LT(halfway, 0.95f);
    // Together with the 15 frames before, this makes 35 frames or about 0.58 s, just past the 0.5
    // s return.
    engine.Run(20);
    EXPECT_LT(glm::length(At() - rest), 1e-4f) << "after 0.5 s the handle is back at its rest point";
    EXPECT_NEAR(glm::length(hand->FromBoneOffset()), glm::length(kHandOffset), 1e-5f)
        << "the rest offset turns but keeps its length";
    EXPECT_EQ(signals, (std::vector<std::string>{"select", "release", "select", "release"}));
}

TEST_F(DummyControllerTest, TakingAReturningHandleStopsItsReturn) {
    hand->Init(EMovePlane::Fight);
    engine.Step();
    hand->CalculateOffset();
    Drag(Rest() + glm::vec3(1.0f, 0.0f, 0.0f));
    // Ten frames are a third of the return, so the handle is caught on its way and not at either
    // end.
    engine.Run(10);
    hand->SetIsSelected(true);
    // Read after the selection, so it is the place where the finger took hold. The 30 frames that
    // follow would be enough to finish a return that had not been stopped.
    const glm::vec3 held = At();
    engine.Run(30);
    EXPECT_LT(glm::length(At() - held), 1e-5f) << "the finger holds the handle, not the move back";
}

TEST_F(DummyControllerTest, TheChosenWeaponSetsTheClampAroundTheBodyAndStartsThePosingThePushEndsIt) {
    auto* clamp = hand->GetGameObject().AddComponent<SquareClamp>();
    clamp->m_centerOffset = {0.0f, 1.5f};
    clamp->m_centerBonusOffset = {0.5f, 1.0f};
    hand->m_clamp = clamp;
    rig.body->GetTransform().SetPosition({3.0f, 0.0f, 1.0f});
    struct Case {
        EMovePlane plane;
        glm::vec3 centreWhenChosen;
        glm::vec3 centreAfterPush;
    };
    // With the body at (3, 0, 1) the fight offset (0, 1.5) is added to x and y, giving (3, 1.5,
    // 1). The bonus offset (0.5, 1) is added to z and y, giving (3, 1, 1.5).
    for (const Case& c : {Case{EMovePlane::Fight, {3.0f, 1.5f, 1.0f}, {0.0f, 1.5f, 0.0f}},
                          Case{EMovePlane::Bonus, {3.0f, 1.0f, 1.5f}, {3.0f, 1.0f, 1.5f}}}) {
        hand->Init(c.plane);
        clamp->Setup(glm::vec3(0.0f), c.plane);
        hand->OnWeaponSetItemSelected();
        EXPECT_TRUE(hand->IsPoseState());
        EXPECT_EQ(clamp->Center(), c.centreWhenChosen);
        // Moves the centre away from the body again so that the push has something to correct. If
        // the push leaves the clamp alone, the centre stays at the bare offset, as the fight case
        // expects with (0, 1.5, 0).
        clamp->Setup(glm::vec3(0.0f), c.plane);
        hand->OnPush();
        EXPECT_FALSE(hand->IsPoseState());
        EXPECT_EQ(clamp->Center(), c.centreAfterPush)
            << "only the bonus plane sets its clamp again at the push";
        // After the push, posing follows the wall signal alone: on when near, off when the wall is
        // left.
        hand->OnNearWall(true);
        EXPECT_TRUE(hand->IsPoseState());
        hand->OnNearWall(false);
        EXPECT_FALSE(hand->IsPoseState());
    }
}

TEST_F(DummyControllerTest, ACircleClampKeepsTheHandleOnItsCircleEvenAtItsCentre) {
    CircleClamp* clamp = hand->GetGameObject().AddComponent<CircleClamp>();
    clamp->m_clampRadius = 0.5f;
    const glm::vec3 centre{1.0f, 2.0f, 0.0f};
    clamp->Setup(centre, EMovePlane::Fight);
    struct Case {
        glm::vec3 position;
        glm::vec3 expected;
    };
    // The order of the cases matters. The second leaves the angle pointing along +x, and the next
    // two have no direction in the plane, so they reuse that angle and land at x = 1 + 0.5. Depth
    // passes through untouched in each case.
    for (const Case& c : {
             Case{{1.0f, 5.0f, 0.3f}, {1.0f, 2.5f, 0.3f}},
             Case{{4.0f, 2.0f, 0.0f}, {1.5f, 2.0f, 0.0f}},
             Case{centre, {1.5f, 2.0f, 0.0f}},             // no direction: the last angle is kept
             Case{{1.0f, 2.0f, 3.0f}, {1.5f, 2.0f, 3.0f}}, // straight in front of the centre: the same
             Case{{0.0f, 2.0f, 0.0f}, {0.5f, 2.0f, 0.0f}},
             Case{{1.0f, -9.0f, 0.0f}, {1.0f, 1.5f, 0.0f}},
         }) {
        const glm::vec3 clamped = clamp->ClampPosition(c.position);
        ASSERT_FALSE(std::isnan(clamped.x) || std::isnan(clamped.y));
        // Distance is measured in x and y only, since the depth is not part of the circle.
        EXPECT_NEAR(glm::length(glm::vec2(clamped - centre)), 0.5f, 1e-5f);
        EXPECT_NEAR(clamped.x, c.expected.x, 1e-5f)
            << c.position.x << "," << c.position.y << "," << c.position.z;
        EXPECT_NEAR(clamped.y, c.expected.y, 1e-5f)
            << c.position.x << "," << c.position.y << "," << c.position.z;
        EXPECT_NEAR(clamped.z, c.expected.z, 1e-5f);
    }
}

TEST_F(DummyControllerTest, AHandleDeInitedBeforeTheAnimatorIsReadyNeverFindsItsBone) {
    // A second rig whose animator has not been started, so its handle stays waiting for a bone
    // however many frames pass.
    testsupport::PoseRig waiting;
    auto* handle = waiting.AddHandle<AvatarIKDummy>("Late", HumanBodyBones::LeftHand, kHandOffset);
    handle->Init(EMovePlane::Fight);
    engine.Run(3);
    EXPECT_FALSE(handle->IsInited());
    // Has to end the waiting as well. Otherwise the animator starting on the next line would
    // complete the initialisation that was called off.
    handle->DeInit();
    waiting.StartAnimator();
    engine.Run(3);
    EXPECT_FALSE(handle->IsInited());
    EXPECT_EQ(handle->Position(), glm::vec3(0.0f)) << "without a bone the handle reports zero";

    // De-initialising is not final: with the animator now running, a single step is enough for the
    // handle to become ready.
    handle->Init(EMovePlane::Fight);
    engine.Step();
    EXPECT_TRUE(handle->IsInited());
    EXPECT_EQ(handle->Position(), waiting.leftHand->Position());
}

} // namespace
} // namespace game
