/*
 * Drives the drag manager with simulated touches and watches which handle it holds. A world point
 * is projected to the screen, sent as a pointer event and delivered by an input frame; the manager
 * then picks, moves or drops the hand handle. The rule under test is that one finger is tracked
 * from its press to its lift, whether or not it holds a handle, and that other fingers are ignored
 * meanwhile. Signals are gathered as a string of "+" for select and "-" for release.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "game/characters/handles/AvatarIKDummy.h"
#include "game/characters/handles/DummyManager.h"
#include "tests/support/game/PoseRig.h"

namespace game {
namespace {

using engine::HumanBodyBones;

/// A camera 5 m in front of the body looking at it, a hand handle with a small collider, and the drag
/// manager listening to a touch input of its own.
class DummyManagerTest : public ::testing::Test {
protected:
    DummyManagerTest() {
        rig.StartAnimator();
        rig.controller->m_ikWeight = 0.0f;
        engine::GameObject* eye = engine::GameObject::Create("Camera");
        // The manager is given an input and a controller but no camera, so the tag is what marks
        // this one as the main camera.
        eye->SetTag(engine::Camera::kMainCameraTag);
        eye->GetTransform().SetPosition({0.0f, 1.5f, -5.0f});
        camera = eye->AddComponent<engine::Camera>();
        hand = rig.AddHandle<AvatarIKDummy>("LeftHandDummy", HumanBodyBones::LeftHand, {-0.2f, 0.0f, 0.0f});
        auto* collider = hand->GetGameObject().AddComponent<engine::SphereCollider>();
        collider->SetRadius(0.15f);
        // Touches are matched against this collider, so the handle needs it before the first
        // press. Its radius of 0.15 keeps points elsewhere on the body from counting as hits.
        hand->m_collider = collider;
        hand->Init(EMovePlane::Fight);
        manager = engine::GameObject::Create("DummyManager")->AddComponent<DummyManager>();
        // The input has to be in place before the listeners are added, as they are attached to it.
        manager->SetInput(input);
        manager->Init(rig.controller);
        manager->AddFingerEventListeners();
        rig.bus->Subscribe<DummyController::DummySignalData>(
            [this](const DummyController::DummySignalData& data) { signals += data.isSelect ? "+" : "-"; });
        // Gives the handle the frame it needs to find its bone before a test touches it.
        engine.Step();
    }

    glm::vec2 ScreenOf(const glm::vec3& world) const { return glm::vec2(camera->WorldToScreenPoint(world)); }
    glm::vec2 HandOnScreen() const { return ScreenOf(hand->GetTransform().Position()); }
    // Pointer calls take effect with the next input frame, so the tests run one before they look
    // at the result of a press, move or lift.
    void Frame() { input->BeginFrame(1.0f / 60.0f); }

    engine::Engine engine;
    testsupport::PoseRig rig;
    std::shared_ptr<engine::InputSystem> input = std::make_shared<engine::InputSystem>();
    engine::Camera* camera = nullptr;
    AvatarIKDummy* hand = nullptr;
    DummyManager* manager = nullptr;
    std::string signals;
};

TEST_F(DummyManagerTest, AFingerOnAHandleDragsItInItsPlaneAndASecondFingerIsIgnored) {
    const float depth = hand->GetTransform().Position().z;
    input->PointerDown(0, HandOnScreen());
    Frame();
    ASSERT_EQ(manager->SelectedDummy(), hand);
    EXPECT_TRUE(hand->IsSelected());

    // Built at the handle's own depth. A screen point stands for a whole line of world points, and
    // only the one in the drag plane can be compared with where the handle ends up.
    const glm::vec3 target{-0.6f, 2.1f, depth};
    input->PointerMove(0, ScreenOf(target));
    Frame();
    EXPECT_LT(glm::length(glm::vec2(hand->GetTransform().Position() - target)), 0.05f)
        << "the handle follows the finger";
    EXPECT_FLOAT_EQ(hand->GetTransform().Position().z, depth) << "the fight plane keeps the depth";

    const glm::vec3 held = hand->GetTransform().Position();
    // The second finger goes through a full press, move and lift, because a mistake in any of the
    // three could steal, shift or release the held handle.
    input->PointerDown(1, ScreenOf({0.5f, 0.5f, 0.0f}));
    Frame();
    input->PointerMove(1, ScreenOf({1.0f, 0.0f, 0.0f}));
    Frame();
    input->PointerUp(1, ScreenOf({1.0f, 0.0f, 0.0f}));
    Frame();
    EXPECT_EQ(manager->SelectedDummy(), hand) << "a second finger neither takes nor drops the handle";
    EXPECT_EQ(manager->FingerIndex(), 0);
    EXPECT_EQ(hand->GetTransform().Position(), held) << "nor moves it";

    input->PointerUp(0, ScreenOf(held));
    Frame();
    EXPECT_EQ(manager->SelectedDummy(), nullptr);
    EXPECT_FALSE(hand->IsSelected());
    // Lifting the tracked finger restores the default index, which is what allows another finger
    // to be taken up later.
    EXPECT_EQ(manager->FingerIndex(), DummyManager::FINGER_INDEX_DEFAULT);
    EXPECT_EQ(signals, "+-");
}

TEST_F(DummyManagerTest, AHandleSwitchedOffWhileHeldIsDroppedAndTheFingerStaysTrackedUntilLifted) {
    input->PointerDown(0, HandOnScreen());
    Frame();
    ASSERT_EQ(manager->SelectedDummy(), hand);
    hand->SetDummyActive(false);
    // The handle is dropped in the same call that switches it off, with no input frame in between.
    EXPECT_EQ(manager->SelectedDummy(), nullptr);

    const glm::vec3 dropped = hand->GetTransform().Position();
    input->PointerMove(0, ScreenOf(dropped + glm::vec3(1.0f, 1.0f, 0.0f)));
    Frame();
    EXPECT_EQ(hand->GetTransform().Position(), dropped) << "moving the finger no longer moves it";

    hand->SetDummyActive(true);
    // This press lands right on a handle that is active again, so the one thing that can stop it
    // is the first finger still being tracked.
    input->PointerDown(1, HandOnScreen());
    Frame();
    EXPECT_EQ(manager->SelectedDummy(), nullptr) << "the first finger is still the tracked one";

    input->PointerUp(0, HandOnScreen());
    Frame();
    EXPECT_EQ(manager->FingerIndex(), DummyManager::FINGER_INDEX_DEFAULT);
    // The lone "+" also shows that switching the handle off sends no release signal.
    EXPECT_EQ(signals, "+") << "a dropped handle is not released again when the finger lifts";
}

TEST_F(DummyManagerTest, AFingerThatMissesEveryHandleSelectsNothingButIsTrackedUntilLifted) {
    // Far to the side of the hand, so the press hits no handle but still claims the tracking.
    input->PointerDown(0, ScreenOf({2.0f, 0.2f, 0.0f}));
    Frame();
    EXPECT_EQ(manager->SelectedDummy(), nullptr);
    EXPECT_EQ(manager->FingerIndex(), 0);
    input->PointerDown(1, HandOnScreen());
    Frame();
    EXPECT_EQ(manager->SelectedDummy(), nullptr);
    input->PointerUp(0, ScreenOf({2.0f, 0.2f, 0.0f}));
    Frame();
    EXPECT_EQ(manager->FingerIndex(), DummyManager::FINGER_INDEX_DEFAULT);
    EXPECT_EQ(signals, "");

    // By now the earlier finger is lifted and the index is back at its default, so a press on the
    // handle would select it if the listeners were still attached.
    manager->RemoveFingerEventListeners();
    input->PointerDown(2, HandOnScreen());
    Frame();
    EXPECT_EQ(manager->SelectedDummy(), nullptr) << "without listeners touches are not heard";
}

} // namespace
} // namespace game
