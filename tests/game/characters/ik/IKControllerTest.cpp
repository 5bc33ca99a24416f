/*
 * Checks how the IK controller ties a body to its handles: how far the weight pulls a hand, which
 * handles each kind of level keeps, and how handles return home. The tests start the rig's
 * animator, add handles, set the weight or show a level on the shared rig, and run frames before
 * they read bones or the handle list. Handles are initialised directly, by Init once a level
 * appears, or by InitDummies when the level is already shown.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/characters/handles/AvatarIKDummy.h"
#include "game/characters/handles/ChestRotationDummy.h"
#include "game/characters/handles/HandIKDummy.h"
#include "game/characters/handles/HeadDummy.h"
#include "tests/support/game/PoseRig.h"

namespace game {
namespace {

using engine::HumanBodyBones;

class IKControllerTest : public ::testing::Test {
protected:
    // Looks for the handle by address, so two handles with the same name are still told apart.
    bool Listed(const DummyController* handle) const {
        const auto& list = rig.controller->DummyControllers();
        return std::find(list.begin(), list.end(), handle) != list.end();
    }

    engine::Engine engine;
    testsupport::PoseRig rig;
};

TEST_F(IKControllerTest, TheIkPassBringsTheHandToItsHandleAsFarAsTheWeightSays) {
    rig.StartAnimator();
    auto* hand = rig.AddHandle<HandIKDummy>("LeftHandDummy", HumanBodyBones::LeftHand, {0.2f, -0.2f, -0.2f});
    hand->m_goal = engine::AvatarIKGoal::LeftHand;
    // Noted before any frame runs, so the hand is later compared with where the handle was placed,
    // even if the handle were to move.
    const glm::vec3 target = hand->GetTransform().Position();
    const glm::vec3 rest = rig.leftHand->Position();
    hand->Init(EMovePlane::Fight);

    // Weight 0 is tried first, while the arm is still at rest; after a pull at weight 1 there
    // would be no rest pose left to compare with.
    rig.controller->m_ikWeight = 0.0f;
    engine.Run(2);
    EXPECT_LT(glm::length(rig.leftHand->Position() - rest), 1e-5f) << "weight 0 leaves the arm alone";

    rig.controller->m_ikWeight = 1.0f;
    engine.Run(2);
    // A looser tolerance than at weight 0: there the arm must not move at all, here it has to
    // reach a target.
    EXPECT_LT(glm::length(rig.leftHand->Position() - target), 1e-3f);
    EXPECT_TRUE(rig.controller->IsIK());
}

TEST_F(IKControllerTest, InitWaitsForALevelAndOutsideFightLevelsTakesTheHeadChestAndWeaponHandlesOut) {
    rig.StartAnimator();
    auto* hand = rig.AddHandle<HandIKDummy>("LeftHandDummy", HumanBodyBones::LeftHand, {-0.2f, 0.0f, 0.0f});
    auto* weapon = rig.AddHandle<AvatarIKDummy>("WeaponDummy", HumanBodyBones::RightHand, {0.2f, 0.0f, 0.0f});
    // The weapon handle has the general AvatarIKDummy type; this link and its name are what mark
    // it here.
    hand->m_weaponDummy = weapon;
    auto* head = rig.AddHandle<HeadDummy>("HeadDummy", HumanBodyBones::Head, {0.0f, 0.3f, 0.0f});
    auto* chest = rig.AddHandle<ChestRotationDummy>("ChestDummy", HumanBodyBones::Chest, {0.0f, 0.0f, -0.3f});
    rig.controller->m_ikWeight = 0.0f;

    rig.controller->Init(rig.person);
    // Frames pass without a level, and the controller must neither initialise a handle nor drop
    // one from its list of four.
    engine.Run(3);
    EXPECT_FALSE(hand->IsInited()) << "no level object is shown yet";
    EXPECT_EQ(rig.controller->DummyControllers().size(), 4u);

    // Init is not called again; the waiting controller has to notice the level by itself.
    rig.ShowLevel(false);
    engine.Run(2);
    EXPECT_TRUE(hand->IsInited());
    EXPECT_EQ(hand->MovePlane(), EMovePlane::Bonus);
    EXPECT_FALSE(rig.controller->IsFightLevel());
    // Being taken out means three things at once: off the list, inactive and never initialised. Of
    // the four handles just the hand remains.
    for (const DummyController* gone : std::initializer_list<const DummyController*>{head, chest, weapon}) {
        EXPECT_FALSE(Listed(gone)) << gone->Name();
        EXPECT_FALSE(gone->IsActive()) << gone->Name();
        EXPECT_FALSE(gone->IsInited()) << gone->Name();
    }
    EXPECT_TRUE(Listed(hand));
    EXPECT_EQ(head->TargetLookPosition(), head->GetTransform().Position() + glm::vec3(1.0f, 0.0f, 0.0f))
        << "the head looks one unit to the world right";
    EXPECT_EQ(rig.animator->GetCurrentStateInfo(0).name, "idle_actions")
        << "an owner that needs its start pose plays its idle actions below full weight";
}

TEST_F(IKControllerTest, InAFightLevelEveryHandleStaysListedAndMovesInTheFightPlane) {
    rig.StartAnimator();
    auto* hand = rig.AddHandle<HandIKDummy>("LeftHandDummy", HumanBodyBones::LeftHand, {-0.2f, 0.0f, 0.0f});
    hand->m_weaponDummy =
        rig.AddHandle<AvatarIKDummy>("WeaponDummy", HumanBodyBones::RightHand, {0.2f, 0.0f, 0.0f});
    auto* head = rig.AddHandle<HeadDummy>("HeadDummy", HumanBodyBones::Head, {0.0f, 0.3f, 0.0f});
    rig.AddHandle<ChestRotationDummy>("ChestDummy", HumanBodyBones::Chest, {0.0f, 0.0f, -0.3f});
    rig.ShowLevel(true);
    // The level is already shown, so the handles are initialised directly and not through the wait
    // that Init starts.
    rig.controller->InitDummies();
    engine.Step();
    EXPECT_TRUE(rig.controller->IsFightLevel());
    // Checked before the loop, which would pass without testing anything if the list were empty.
    EXPECT_EQ(rig.controller->DummyControllers().size(), 4u);
    for (const auto& handle : rig.controller->DummyControllers()) {
        EXPECT_TRUE(handle->IsInited()) << handle->Name();
        EXPECT_TRUE(handle->IsActive()) << handle->Name();
        EXPECT_EQ(handle->MovePlane(), EMovePlane::Fight) << handle->Name();
    }
    EXPECT_TRUE(Listed(head));
}

TEST_F(IKControllerTest, SetDefaultDummyPositionMovesEveryHandleHomeAndEndsAtWeightZero) {
    rig.StartAnimator();
    auto* left = rig.AddHandle<AvatarIKDummy>("Left", HumanBodyBones::LeftHand, {-0.2f, 0.0f, 0.0f});
    auto* right = rig.AddHandle<AvatarIKDummy>("Right", HumanBodyBones::RightHand, {0.2f, 0.0f, 0.0f});
    engine.Step();
    // Home is the local position after the first step, and both handles are then thrown well away
    // from it.
    const glm::vec3 leftHome = left->GetTransform().LocalPosition();
    const glm::vec3 rightHome = right->GetTransform().LocalPosition();
    left->GetTransform().SetLocalPosition({-2.0f, 3.0f, 0.0f});
    right->GetTransform().SetLocalPosition({2.0f, -1.0f, 0.0f});

    // With steps of 1/60 s, the first 10 frames take about 0.17 s and end inside the 0.3 s move,
    // while 25 frames take about 0.42 s and end after it. Changing the duration means changing
    // both frame counts.
    rig.gameConfig->m_finishIKWeightOutDuration = 0.3f;
    rig.controller->SetDefaultDummyPosition();
    engine.Run(10);
    EXPECT_FLOAT_EQ(rig.controller->m_ikWeight, 1.0f) << "the weight drops only when the moves end";
    engine.Run(15);
    EXPECT_LT(glm::length(left->GetTransform().LocalPosition() - leftHome), 1e-5f);
    EXPECT_LT(glm::length(right->GetTransform().LocalPosition() - rightHome), 1e-5f);
    EXPECT_FLOAT_EQ(rig.controller->m_ikWeight, 0.0f);
}

} // namespace
} // namespace game
