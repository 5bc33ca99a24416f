/*
 * Checks how enemy silhouettes are given preview cameras, framed alike and drawn into textures.
 * The fixture builds a manager with three slots, each pairing a camera with its follower, and the
 * tests drive it by enemies, bounds, widget sizes or a real widget. Followers place and scale
 * their cameras over engine frames, so framing is checked after a few have run. Textures are
 * shared between the manager and the image showing them, and the last test follows that ownership
 * to its end.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/cameras/CameraSilhouetteFollower.h"
#include "game/cameras/CamerasManager.h"
#include "game/cameras/SilhouetteCamerasManager.h"
#include "game/ui/SilhouetteWidget.h"

#include <gtest/gtest.h>

namespace game {
namespace {

/// The preview cameras of the game scene: three enemy slots, each a follower with an orthographic camera
/// that looks along -z from 10 units in front of what it frames.
class SilhouettePreviewTest : public ::testing::Test {
protected:
    SilhouettePreviewTest() {
        engine::Log::SetConsoleEnabled(false);
        // Built inactive, as a scene is, so every part wakes up with its fields set.
        engine::GameObject* root = engine::GameObject::Create("Silhouettes");
        root->SetActive(false);
        m_manager = root->AddComponent<SilhouetteCamerasManager>();
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* object = engine::GameObject::Create("Preview", &root->GetTransform());
            auto* camera = object->AddComponent<engine::Camera>();
            camera->SetOrthographic(true);
            auto* follower = object->AddComponent<CameraSilhouetteFollower>();
            follower->m_camera = camera;
            follower->m_cameraSilhouetteFollowerSettings.PosOffset = {0.0f, 0.0f, 10.0f};
            // The manager's lists and the fixture's own are filled in the same order, so index i
            // means the same slot in all of them.
            m_manager->m_enemySilhouetteCameras.emplace_back(camera);
            m_manager->m_cameraEnemySilhouetteFollowers.emplace_back(follower);
            m_cameras.push_back(camera);
            m_followers.push_back(follower);
        }
        root->SetActive(true);
        // Gives the newly woken components one frame. The tests then begin with the follower
        // objects inactive.
        m_engine.Run(1);
    }

    engine::Transform* Enemy(const char* name) { return &engine::GameObject::Create(name)->GetTransform(); }

    engine::Engine m_engine;
    // Plain pointers to components on the game objects created above; the fixture does not own
    // them.
    SilhouetteCamerasManager* m_manager = nullptr;
    std::vector<engine::Camera*> m_cameras;
    std::vector<CameraSilhouetteFollower*> m_followers;
};

TEST_F(SilhouettePreviewTest, AnEnemyWithoutPreviewKeepsItsSlotEmptyAndExtraEnemiesGetNone) {
    EXPECT_FALSE(m_followers[0]->GetGameObject().ActiveSelf()) << "followers start inactive";
    engine::Transform* first = Enemy("First");
    engine::Transform* hidden = Enemy("Hidden");
    engine::Transform* third = Enemy("Third");
    engine::Transform* extra = Enemy("Extra");
    // Four enemies meet three slots. The position in this list is the slot, so Hidden uses up slot
    // 1 without showing, Third stays in slot 2 and Extra finds no slot left.
    m_manager->SetupEnemies({{first, true}, {hidden, false}, {third, true}, {extra, true}});
    EXPECT_TRUE(m_followers[0]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(m_cameras[0]->Enabled()) << "its camera waits for its widget";
    EXPECT_FALSE(m_followers[1]->GetGameObject().ActiveSelf()) << "its slot stays empty";
    EXPECT_TRUE(m_followers[2]->GetGameObject().ActiveSelf());
    // Guards the index access that follows.
    ASSERT_EQ(m_followers[2]->TargetTransforms().size(), 1u);
    EXPECT_EQ(m_followers[2]->TargetTransforms()[0].Get(), third) << "the third enemy is not moved up";
}

TEST_F(SilhouettePreviewTest, PreviewsOfDifferentHeightsShareOneVerticalRange) {
    m_followers[0]->GetGameObject().SetActive(true);
    m_followers[1]->GetGameObject().SetActive(true);
    // Bounds take a centre and a full size: centre 1 with height 2 spans 0 to 2, and the next one,
    // centre 2 with height 4, spans 0 to 4. The shared range is therefore 0 to 4.
    m_followers[0]->SetupTargets(
        std::vector<engine::Bounds>{engine::Bounds({0.0f, 1.0f, 0.0f}, {1.0f, 2.0f, 1.0f})});
    m_followers[1]->SetupTargets(
        std::vector<engine::Bounds>{engine::Bounds({5.0f, 2.0f, 0.0f}, {1.0f, 4.0f, 1.0f})});
    m_cameras[0]->SetEnabled(true);
    m_cameras[1]->SetEnabled(true);
    // The common range is worked out while this switch is on, and the frames in between let both
    // followers take it over.
    m_manager->SetIsBoundsCalculating(true);
    m_engine.Run(3);
    m_manager->SetIsBoundsCalculating(false);
    for (const CameraSilhouetteFollower* follower : {m_followers[0], m_followers[1]}) {
        EXPECT_NEAR(follower->LastTargetBounds().Min().y, 0.0f, 1e-4f);
        EXPECT_NEAR(follower->LastTargetBounds().Max().y, 4.0f, 1e-4f) << "the taller one's top";
    }
    EXPECT_NEAR(m_cameras[0]->OrthographicSize(), m_cameras[1]->OrthographicSize(), 1e-4f)
        << "one scale for both silhouettes";
    // The shared range is 4 high, and half of that is 2. The limits of 1.5 and 3 leave space for a
    // margin without fixing its exact size.
    EXPECT_GT(m_cameras[0]->OrthographicSize(), 1.5f);
    EXPECT_LT(m_cameras[0]->OrthographicSize(), 3.0f) << "the box just fits the view";
}

TEST_F(SilhouettePreviewTest, AWidgetOfNoSizeMakesNoTextureAndDisposeReleasesTheOthers) {
    // One side that is zero or negative is enough to refuse a texture. Both calls leave the count
    // at 0, and the valid size after them brings it to 1.
    m_manager->SetSilhouetteCamera(m_cameras[0], 0, 300);
    m_manager->SetSilhouetteCamera(m_cameras[1], 230, -1);
    EXPECT_EQ(m_manager->RenderTextureCount(), 0u);
    EXPECT_EQ(m_cameras[0]->TargetTexture(), nullptr);
    m_manager->SetSilhouetteCamera(m_cameras[2], 230, 300);
    EXPECT_EQ(m_manager->RenderTextureCount(), 1u);
    EXPECT_NE(m_cameras[2]->TargetTexture(), nullptr);
    m_manager->Dispose();
    EXPECT_EQ(m_manager->RenderTextureCount(), 0u);
    // Disposing must also clear the camera's target, or the camera would keep drawing into a
    // texture the manager has given up.
    EXPECT_EQ(m_cameras[2]->TargetTexture(), nullptr);
}

TEST_F(SilhouettePreviewTest, APreviewStillShownWhenTheLevelDisposesItsTexturesKeepsDrawingALiveOne) {
    auto* cameras = engine::GameObject::Create("Cameras")->AddComponent<CamerasManager>();
    cameras->m_silhouetteCamerasManager = m_manager;
    auto container = engine::DiContainer::Create("previews");
    // Shares the pointer with an empty owner, so the container can hand out the component but
    // never deletes it; the component belongs to its game object.
    container->Bind<CamerasManager>().FromInstance(
        std::shared_ptr<CamerasManager>(std::shared_ptr<CamerasManager>(), cameras));
    container->FinishInstall();
    engine::GameObject* object = engine::GameObject::Create<engine::RectTransform>("Preview");
    // The widget needs a real size, since a size of zero makes no texture and the rest of the test
    // would have nothing to follow.
    static_cast<engine::RectTransform&>(object->GetTransform()).SetSizeDelta({230.0f, 320.0f});
    auto* widget = object->AddComponent<SilhouetteWidget>();
    widget->m_rawImage = object->AddComponent<engine::RawImage>();
    widget->InjectDependencies(*container);
    widget->ShowWidget(std::make_shared<SilhouetteWidgetData>(m_cameras[0]), true);
    // A weak pointer lets the test watch the texture without keeping it alive, so expired() tells
    // when the last real owner has let go.
    const std::weak_ptr<engine::RenderTexture> texture = m_cameras[0]->TargetTexture();
    ASSERT_FALSE(texture.expired());

    // A level ended before its fight (the previews still up) disposes them first.
    m_manager->Dispose();
    ASSERT_FALSE(texture.expired()) << "the image still draws it";
    // The image must still point at the very same texture, not at a replacement or a dangling
    // address.
    EXPECT_EQ(widget->m_rawImage->Texture(), texture.lock().get());
    // The manager has already given up its share, so hiding the widget clears the image and
    // releases the last one, which destroys the texture.
    widget->HideWidget(true);
    EXPECT_EQ(widget->m_rawImage->Texture(), nullptr);
    EXPECT_TRUE(texture.expired());
    container->Dispose();
}

} // namespace
} // namespace game
