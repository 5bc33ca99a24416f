/*
 * Checks the on-screen marker that belongs to a handle: which sprite it shows, where it sits and
 * when it is hidden. Selection and activity changes on the handle reach the marker at once, while
 * its position is refreshed by Tick(), which the tests call by hand because no engine frames are
 * run here. The expected position is the handle's world position projected by the scene camera. A
 * last case repeats this with a separate UI camera.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/characters/handles/AvatarIKDummy.h"
#include "game/characters/handles/DummyViewElement.h"
#include "game/characters/handles/HeadDummy.h"
#include "tests/support/game/PoseRig.h"

namespace game {
namespace {

using engine::HumanBodyBones;

class DummyViewElementTest : public ::testing::Test {
protected:
    DummyViewElementTest() {
        engine::GameObject* eye = engine::GameObject::Create("Camera");
        eye->GetTransform().SetPosition({0.0f, 1.5f, -5.0f});
        camera = eye->AddComponent<engine::Camera>();
    }

    /// A marker over the handle, with limb sprites and default sprites.
    DummyViewElement* MarkerOf(DummyController* handle, engine::Camera* uiCamera = nullptr) {
        // Creates the object with a RectTransform in place of the plain transform, as UI elements
        // have.
        engine::GameObject* object = engine::GameObject::Create<engine::RectTransform>("Marker");
        auto* marker = object->AddComponent<DummyViewElement>();
        marker->m_image = object->AddComponent<engine::Image>();
        marker->m_defaultSprite = "default";
        marker->m_defaultSelectedSprite = "default-held";
        // Only the limb part has sprites of its own, so a handle of any other part type falls back
        // to the two defaults.
        marker->m_dummyViewElementItem = {{EPartType::limb, "limb", "limb-held"}};
        // Comes after the sprite fields because the marker shows its sprite as soon as it is
        // initialised; the first checks read it without a Tick().
        marker->Init(handle, uiCamera, camera, rig.bus);
        return marker;
    }

    static std::string SpriteOf(const DummyViewElement* marker) { return marker->m_image->Sprite(); }

    engine::Engine engine;
    testsupport::PoseRig rig;
    engine::Camera* camera = nullptr;
};

TEST_F(DummyViewElementTest, AMarkerShowsItsPartsSpriteOrTheDefaultsAndItsHeldFormWhileItsHandleIsHeld) {
    auto* hand = rig.AddHandle<AvatarIKDummy>("LeftHandDummy", HumanBodyBones::LeftHand, {-0.2f, 0.0f, 0.0f});
    auto* head = rig.AddHandle<HeadDummy>("HeadDummy", HumanBodyBones::Head, {0.0f, 0.3f, 0.0f});
    // The part type has to be set before the marker is made, since the marker's first sprite is
    // chosen from it.
    head->m_partType = EPartType::head;
    DummyViewElement* handMarker = MarkerOf(hand);
    DummyViewElement* headMarker = MarkerOf(head);
    EXPECT_EQ(SpriteOf(handMarker), "limb");
    EXPECT_EQ(SpriteOf(headMarker), "default") << "a part without an item uses the default sprites";

    hand->SetIsSelected(true);
    EXPECT_EQ(SpriteOf(handMarker), "limb-held");
    EXPECT_EQ(SpriteOf(headMarker), "default") << "another handle's selection leaves the marker alone";
    head->SetIsSelected(true);
    EXPECT_EQ(SpriteOf(headMarker), "default-held");
    hand->SetIsSelected(false);
    EXPECT_EQ(SpriteOf(handMarker), "limb");

    // The handle is released at this point, so the marker is left with its "limb" sprite. Still
    // listening, it would switch to "limb-held" on the next selection.
    handMarker->DeInit();
    hand->SetIsSelected(true);
    EXPECT_EQ(SpriteOf(handMarker), "limb") << "a de-initialised marker no longer listens";
}

TEST_F(DummyViewElementTest, AMarkerFollowsItsHandleOnScreenAndHidesAndShowsWithIt) {
    auto* hand = rig.AddHandle<AvatarIKDummy>("LeftHandDummy", HumanBodyBones::LeftHand, {-0.2f, 0.0f, 0.0f});
    DummyViewElement* marker = MarkerOf(hand);
    marker->Tick();
    // Both sides are compared in x and y only, because the third component of a screen point is
    // depth and not a place on the screen.
    const glm::vec3 screen = camera->WorldToScreenPoint(hand->GetTransform().Position());
    EXPECT_LT(glm::length(glm::vec2(marker->GetTransform().Position()) - glm::vec2(screen)), 1e-3f);

    hand->SetDummyActive(false);
    EXPECT_FALSE(marker->GetGameObject().ActiveSelf());
    const glm::vec3 hidden = marker->GetTransform().Position();
    // The handle moves while it is off. The Tick() that follows must not carry the marker along,
    // and the one after switching on again must catch up.
    hand->GetTransform().SetPosition(hand->GetTransform().Position() + glm::vec3(1.0f, 0.0f, 0.0f));
    marker->Tick();
    EXPECT_EQ(marker->GetTransform().Position(), hidden) << "a marker of a switched-off handle stays put";
    hand->SetDummyActive(true);
    EXPECT_TRUE(marker->GetGameObject().ActiveSelf());
    marker->Tick();
    // One world unit to the right is well over 10 pixels at this camera distance, so the bound
    // cannot be met by rounding.
    EXPECT_GT(marker->GetTransform().Position().x, hidden.x + 10.0f);
}

TEST_F(DummyViewElementTest, UnderACanvasDrawnByAUiCameraTheMarkerStillSitsOnItsHandlesPixel) {
    // The scene camera and the UI must agree on the screen size, otherwise the same pixel would
    // have different coordinates in the two systems.
    engine.System<engine::RenderSystem>().SetScreenSize({540, 960});
    engine.System<engine::UiSystem>().SetScreenSize({540, 960});
    engine::GameObject* eye = engine::GameObject::Create("UiCamera");
    eye->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    auto* uiCamera = eye->AddComponent<engine::Camera>();
    uiCamera->SetOrthographic(true);
    uiCamera->SetOrthographicSize(5.0f);
    auto* hand = rig.AddHandle<AvatarIKDummy>("LeftHandDummy", HumanBodyBones::LeftHand, {-0.2f, 0.0f, 0.0f});
    DummyViewElement* marker = MarkerOf(hand, uiCamera);
    marker->Tick();
    // The canvas's world is the UI screen's pixels, not the UI camera's world.
    const glm::vec3 screen = camera->WorldToScreenPoint(hand->GetTransform().Position());
    // Guards the check below. The UI camera's own world is only a few units across at size 5, so
    // with a pixel x above 100 a marker placed in that world could not pass by chance.
    EXPECT_GT(screen.x, 100.0f);
    EXPECT_LT(glm::length(glm::vec2(marker->GetTransform().Position()) - glm::vec2(screen)), 1e-2f);
}

} // namespace
} // namespace game
