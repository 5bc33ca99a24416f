/*
 * Exercises the pose handles that are dragged on a fighter's body (hand, weapon, centre, limb,
 * head and chest) on a small test rig. A test adds handles, initialises them with a move plane or
 * through the controller, then selects, moves or releases one and reads back transforms, parents
 * and angles. The rig's controller is the shared state: tests write its IK weight, bone-following
 * flag and centre flag directly to choose the condition under test. Where a result comes from the
 * frame update and not from the call itself, the engine is stepped before the result is read.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/math/Rotation.h"
#include "game/characters/handles/AvatarIKDummy.h"
#include "game/characters/handles/CenterDummy.h"
#include "game/characters/handles/ChestRotationDummy.h"
#include "game/characters/handles/HandIKDummy.h"
#include "game/characters/handles/HeadDummy.h"
#include "tests/support/game/PoseRig.h"

namespace game {
namespace {

using engine::HumanBodyBones;

class PoseHandleKindsTest : public ::testing::Test {
protected:
    PoseHandleKindsTest() {
        rig.StartAnimator();
        // Counts each DummySignalData the bus delivers, whatever it holds, so a test can show that
        // a selection was told to nobody. The lambda captures the fixture, which must outlive its
        // use by the bus.
        rig.bus->Subscribe<DummySignalData>([this](const DummySignalData&) { ++selectionSignals; });
    }

    /// The hand handle with a weapon handle under it, initialised in the fight plane.
    HandIKDummy* HandWithWeapon() {
        auto* hand =
            rig.AddHandle<HandIKDummy>("LeftHandDummy", HumanBodyBones::LeftHand, {-0.2f, 0.0f, 0.0f});
        hand->m_goal = engine::AvatarIKGoal::LeftHand;
        // The last argument parents the weapon handle to the hand handle, so it starts out riding
        // under the hand; the release test checks when that parent changes.
        weapon = rig.AddHandle<AvatarIKDummy>("WeaponDummy", HumanBodyBones::LeftHand, {-0.4f, 0.0f, 0.0f},
                                              &hand->GetTransform());
        weapon->m_controllerMode = AvatarIKDummy::ControllerMode::Rotate; // it turns the hand holding it
        // Linked before Init, so the hand already knows its weapon handle when it is initialised.
        hand->m_weaponDummy = weapon;
        hand->Init(EMovePlane::Fight);
        weapon->Init(EMovePlane::Fight);
        // The offset is calculated after a frame has run, so it is taken from an updated pose and
        // not from the one the objects were created in.
        engine.Step();
        hand->CalculateOffset();
        return hand;
    }

    // Declared before the rig, so the engine is constructed first and destroyed last; the rig
    // creates its objects while an engine exists.
    engine::Engine engine;
    testsupport::PoseRig rig;
    // Null until HandWithWeapon has run.
    AvatarIKDummy* weapon = nullptr;
    int selectionSignals = 0;
};

TEST_F(PoseHandleKindsTest,
       AHandBoundToAWeaponGripIgnoresSelectionAndWritesNoGoalWhileLandingBelowFullWeight) {
    HandIKDummy* hand = HandWithWeapon();
    engine::GameObject* grip = engine::GameObject::Create("Grip");
    grip->GetTransform().SetPosition({0.9f, 1.5f, -0.1f});
    hand->AttachTo(&grip->GetTransform());
    EXPECT_FALSE(hand->IsActive());
    EXPECT_FALSE(weapon->IsActive()) << "the weapon handle goes with the bound hand";

    // Both edges are tried, selecting and releasing. The count runs from the fixture's
    // construction, so zero also means that the set-up and AttachTo sent no selection signal.
    hand->SetIsSelected(true);
    hand->SetIsSelected(false);
    EXPECT_EQ(selectionSignals, 0) << "a bound hand ignores selection";

    rig.controller->Init(rig.person);
    // Half weight and the landing flag together are the condition that holds the goal back; either
    // one is not enough for this check.
    rig.controller->m_ikWeight = 0.5f;
    rig.person->landing = true;
    // Both later checks measure from this one position: under 0.0001 means the arm stayed, over
    // 0.05 means it was pulled.
    const glm::vec3 before = rig.leftHand->Position();
    engine.Run(3);
    EXPECT_LT(glm::length(rig.leftHand->Position() - before), 1e-4f)
        << "no goal while landing below full weight";

    // Only the landing flag changes and the weight stays at 0.5, so the pull that returns can be
    // put down to landing alone.
    rig.person->landing = false;
    engine.Run(3);
    EXPECT_GT(glm::length(rig.leftHand->Position() - before), 0.05f) << "the goal pulls the hand again";
}

TEST_F(PoseHandleKindsTest, ReleasingAHandPutsTheWeaponHandleUnderItWhenNearItsRestElseUnderItsParent) {
    HandIKDummy* hand = HandWithWeapon();
    // At weight 0 the arm is not pulled after its handle, so the test sees the handles' parenting
    // without IK moving the bone.
    rig.controller->m_ikWeight = 0.0f;
    struct Case {
        glm::vec3 by;
        bool underHand;
    };
    // The two offsets are about 0.04 and 0.78 long, well to either side of the limit for "near".
    // They show that a limit exists, not where it lies.
    for (const Case& c : {Case{{0.02f, 0.03f, 0.0f}, true}, Case{{0.5f, 0.6f, 0.0f}, false}}) {
        // Each round begins from the same parent; otherwise the second round would depend on where
        // the first release left the weapon handle.
        weapon->GetTransform().SetParent(&hand->GetTransform());
        const glm::vec3 rest = hand->OriginDummyPosition();
        hand->SetIsSelected(true);
        hand->Move(rest + c.by);
        hand->SetIsSelected(false);
        EXPECT_EQ(weapon->GetTransform().Parent() == &hand->GetTransform(), c.underHand) << c.by.x;
        EXPECT_FALSE(weapon->IsSelected());
        // The released hand handle travels home over several frames, and the weapon handle is
        // expected under it again only after that.
        engine.Run(40);
        EXPECT_EQ(weapon->GetTransform().Parent(), &hand->GetTransform())
            << "once the hand is back the weapon handle rides under it again";
    }
}

TEST_F(PoseHandleKindsTest, ABonusCentreHandleMovesOnlyVerticallyCarriesTheOthersAndStopsBoneFollowing) {
    auto* centre = rig.AddHandle<CenterDummy>("CenterDummy", HumanBodyBones::Hips, {0.0f, 0.0f, -0.3f});
    centre->m_partType = EPartType::body;
    auto* hand = rig.AddHandle<AvatarIKDummy>("LeftHandDummy", HumanBodyBones::LeftHand, {-0.2f, 0.0f, 0.0f});
    rig.controller->m_ikWeight = 0.0f;
    // False shows a level that is not a fight level, so InitDummies gives the handles the bonus
    // plane.
    rig.ShowLevel(false);
    rig.controller->InitDummies();
    engine.Step();
    ASSERT_EQ(centre->FollowControllers().size(), 1u) << "every other handle follows, not the centre itself";
    // Switched on so that selecting the centre has something to switch off, and releasing it
    // something to restore.
    rig.controller->IsFollowByBone = true;

    const glm::vec3 centreStart = centre->GetTransform().Position();
    const glm::vec3 handStart = hand->GetTransform().Position();
    centre->SetIsSelected(true);
    EXPECT_FALSE(rig.controller->IsFollowByBone);
    EXPECT_TRUE(rig.controller->CenterSelected);
    // The move asks for 2 in x, 0.4 in y and 3 in z; just the 0.4 may survive.
    centre->Move(centreStart + glm::vec3(2.0f, 0.4f, 3.0f));
    EXPECT_EQ(centre->GetTransform().Position(), centreStart + glm::vec3(0.0f, 0.4f, 0.0f));
    EXPECT_LT(glm::length(hand->GetTransform().Position() - (handStart + glm::vec3(0.0f, 0.4f, 0.0f))), 1e-5f)
        << "the follower rides with the centre";

    // Release has to undo all that selection did: the follower goes back to the common parent and
    // both controller flags return to their earlier values.
    centre->SetIsSelected(false);
    EXPECT_EQ(hand->GetTransform().Parent(), rig.dummies);
    EXPECT_TRUE(rig.controller->IsFollowByBone);
    EXPECT_FALSE(rig.controller->CenterSelected);
}

TEST_F(PoseHandleKindsTest, ATranslateLimbHandleSitsOnItsBoneWhileBonesAreFollowedAndItIsNotHeld) {
    auto* hand = rig.AddHandle<AvatarIKDummy>("LeftHandDummy", HumanBodyBones::LeftHand, {-0.2f, 0.1f, 0.0f});
    rig.controller->m_ikWeight = 0.0f;
    hand->Init(EMovePlane::Fight);
    engine.Step();
    // A spot about 0.22 away from the bone, so a handle that stays here cannot pass for one that
    // sits on the bone.
    const glm::vec3 off = hand->GetTransform().Position();
    struct Case {
        bool follow;
        bool held;
        bool onBone;
    };
    // Following is off, then on with the handle held, then on with the handle free. Just the last
    // may snap, so both conditions are shown to be needed.
    for (const Case& c : {Case{false, false, false}, Case{true, true, false}, Case{true, false, true}}) {
        // Moved off the bone again in each round, so a match can come only from the step that
        // follows.
        hand->GetTransform().SetPosition(off);
        rig.controller->IsFollowByBone = c.follow;
        if (hand->IsSelected() != c.held) {
            hand->SetIsSelected(c.held);
        }
        engine.Step();
        // Compared exactly, since a following handle is expected to take the bone's very position
        // and not merely come near it.
        EXPECT_EQ(hand->GetTransform().Position() == rig.leftHand->Position(), c.onBone)
            << "follow " << c.follow << " held " << c.held;
    }
}

TEST_F(PoseHandleKindsTest, WhileTheWeightRampsInTheHeadLooksAheadNotUpAtItsHandle) {
    // The handle straight above the head, as on the game's bodies; an enemy's weight ramps from 0.
    auto* head = rig.AddHandle<HeadDummy>("HeadDummy", HumanBodyBones::Head, {0.0f, 0.3f, 0.0f});
    head->m_partType = EPartType::head;
    rig.controller->m_ikWeight = 0.0f;
    head->Init(EMovePlane::Fight);
    engine.Step();
    engine.Step();
    rig.controller->m_ikWeight = 0.5f;
    engine.Step();
    const glm::vec3 bone = head->Position();
    // Direction from the head to the point it looks at. The handle is straight above, so looking
    // at the handle would give a y near 1 where 0 is expected.
    const glm::vec3 look = head->TargetLookPosition() - bone;
    EXPECT_NEAR(look.y, 0.0f, 1e-4f) << "level with the head";
    EXPECT_NEAR(glm::length(look), 1.0f, 1e-4f) << "one unit ahead";
    rig.controller->m_ikWeight = 1.0f;
    engine.Step();
    // The old target is bone + look; raising the weight from 0.5 to 1 must leave it where it was,
    // or the head would snap when the ramp ends.
    EXPECT_LT(glm::distance(head->TargetLookPosition(), bone + look), 1e-4f) << "no jump at full weight";
}

TEST_F(PoseHandleKindsTest, TheHeadLooksAtItsKeptOffsetWhileTheWeightIsBelowOneOrTheCentreIsHeld) {
    auto* head = rig.AddHandle<HeadDummy>("HeadDummy", HumanBodyBones::Head, {0.0f, 0.3f, -0.2f});
    head->m_partType = EPartType::head;
    head->Init(EMovePlane::Fight);
    engine.Step();
    engine.Step();
    // From the handle to the look target, not from the bone. This is the vector that must survive
    // when the handle is moved below.
    const glm::vec3 offset = head->TargetLookPosition() - head->GetTransform().Position();
    ASSERT_GT(glm::length(offset), 0.5f) << "at full weight the head looks across the line to its handle";

    const glm::vec3 shift{0.3f, 0.2f, 0.0f};
    // Each round sets exactly one of the two conditions: weight 0.5 with the centre free, then
    // weight 1 with the centre held.
    for (const bool centreHeld : {false, true}) {
        rig.controller->m_ikWeight = centreHeld ? 1.0f : 0.5f;
        rig.controller->CenterSelected = centreHeld;
        head->GetTransform().SetPosition(head->GetTransform().Position() + shift);
        engine.Step();
        EXPECT_LT(glm::length(head->TargetLookPosition() - head->GetTransform().Position() - offset), 1e-5f)
            << (centreHeld ? "centre held" : "weight below 1");
    }
}

TEST_F(PoseHandleKindsTest, TheChestHandleBendsTheBodyTowardsItAndSwingsTheHeadHandleWithIt) {
    // Fighters stand sideways to the camera, facing +x or -x; one body (rest rotation identity relative to
    // itself) serves both.
    for (const float facing : {1.0f, -1.0f}) {
        // Each facing gets a rig of its own, apart from the fixture's, so the second starts from
        // an untouched pose.
        testsupport::PoseRig body;
        body.StartAnimator();
        body.body->GetTransform().SetRotation(engine::Euler(0.0f, 90.0f * facing, 0.0f));
        auto* head = body.AddHandle<HeadDummy>("HeadDummy", HumanBodyBones::Head, {0.0f, 0.3f, 0.0f});
        head->m_partType = EPartType::head;
        auto* chest =
            body.AddHandle<ChestRotationDummy>("ChestDummy", HumanBodyBones::Chest, {0.0f, 0.5f, 0.0f});
        chest->m_partType = EPartType::bodyRotation;
        chest->m_headDummy = head;
        head->Init(EMovePlane::Fight);
        chest->Init(EMovePlane::Fight);
        engine.Step();
        head->CalculateOffset();

        chest->SetIsSelected(true);
        const glm::vec3 hips = body.hips->Position();
        // Half a unit ahead and half a unit up from the hips is a 45 degree lean. Facing +x the
        // angle is -45 and up.x is about 0.707; facing -x both signs flip.
        chest->Move(hips + glm::vec3(0.5f * facing, 0.5f, 0.0f));
        engine.Run(2);
        EXPECT_NEAR(chest->TotalAngle(), -45.0f * facing, 1e-3f);
        const glm::vec3 up = body.hips->Up();
        EXPECT_NEAR(up.x, std::sqrt(0.5f) * facing, 1e-3f)
            << "the body leans towards the handle, facing " << facing;
        EXPECT_NEAR(up.y, std::sqrt(0.5f), 1e-3f) << facing;
        // Multiplying by the facing makes a swing forwards positive in both rounds.
        EXPECT_GT((head->GetTransform().Position().x - body.head->Position().x) * facing, 0.1f)
            << "the head handle swings with the chest, facing " << facing;

        body.bus->Fire<PushSignal>(GameSignals::OnPush, 0);
        EXPECT_TRUE(chest->IsPushed());
        // The mirrored target would turn the angle to the opposite sign, so an unchanged angle
        // shows that the pushed chest ignored the move.
        chest->Move(hips + glm::vec3(-0.5f * facing, 0.5f, 0.0f));
        engine.Step();
        EXPECT_NEAR(chest->TotalAngle(), -45.0f * facing, 1e-3f) << "after the push the fight angle stays";
        engine::Object::Destroy(body.body);
        engine::Object::Destroy(&body.level->GetGameObject());
        // Gives the engine a frame to finish the destruction before the next rig is built in the
        // same engine.
        engine.Step();
    }
}

} // namespace
} // namespace game
