/*
 * Drags a fighter's hand handle with mouse events in a real window and checks that the arm
 * follows. SetUp opens the window, loads the content and binds the shared services into one
 * container. The test then calls Scenery, Knight and Markers in that order, for the camera, the
 * character with its handle manager, and the on-screen markers. Drag turns two screen points into
 * pointer events with a Frame after each, and the engine step carries them to the handles. Save
 * renders the current state to a PNG. Where no window can be opened the test is skipped.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/render/UiPassBuilder.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/utils/Layers.h"
#include "game/characters/Player.h"
#include "game/characters/handles/DummyManager.h"
#include "game/characters/handles/DummyView.h"
#include "game/characters/handles/DummyViewElement.h"
#include "game/characters/handles/HandIKDummy.h"
#include "game/characters/ik/IKController.h"
#include "tests/engine/render/TestWindow.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/game/MeadowScene.h"
#include "tests/support/game/PersonContent.h"
#include "tests/support/game/PoseRig.h"

namespace game {
namespace {

/// The player's knight on a meadow in a 540 x 960 window, side-on to the camera as in a fight, its pose
/// handles marked on screen and dragged by the mouse. The pictures go to the build folder.
class PoseWindowTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        std::string reason;
        rendertest::TestWindow test = rendertest::TestWindow::Open({540, 960}, reason);
        if (!test.window) {
            // Skipping returns from SetUp at once, but TearDown still runs, with m_assets null.
            GTEST_SKIP() << "no window: " << reason;
        }
        m_window = std::move(test.window);
        m_renderer = std::move(test.renderer);
        ASSERT_TRUE(m_renderer);
        // The UI, the render system and the window all use the same 540 x 960, so a point
        // projected by the camera can be fed back as a mouse position without scaling.
        m_ui->SetScreenSize({540, 960});
        m_engine.System<engine::RenderSystem>().SetScreenSize({540, 960});
        m_fonts.AddDefaultFaces();
        // Knight looks up the "Dummy" layer by name, so the names must be defined before it runs.
        // They are not held by this fixture, which is why TearDown resets them.
        framework::Layers::DefineProjectLayers();
        m_assets = testsupport::PersonContent();
        m_engine.AddSystem(m_assets);
        // Reads the sprites through the asset database, so it comes after the database has been
        // made and added to the engine.
        m_sprites.LoadLabel(*m_assets, "UiSprite");
        testsupport::DeclarePersonSignals(*m_bus);
        m_container->Bind<engine::SignalBus>().FromInstance(m_bus);
        m_container->Bind<framework::GameDataModel>().FromInstance(m_data);
        m_container->Bind<engine::AssetDatabase>().FromInstance(m_assets);
        m_container->Bind<engine::InputSystem>().FromInstance(m_input);
        // Closes the installation of the services above. The player is bound later, in Knight,
        // because it does not exist yet.
        m_container->FinishInstall();
    }

    void TearDown() override {
        // Null when SetUp stopped early, in which case no container bindings, asset system or
        // project layers were set up and there is nothing to undo. Otherwise the container is
        // disposed before the asset system it refers to is removed.
        if (m_assets) {
            m_container->Dispose();
            m_engine.RemoveSystem(*m_assets);
            engine::Layers::ResetToBuiltIn();
        }
    }

    void Scenery() {
        m_camera = testsupport::MeadowScene({0.25f, 1.2f, -4.6f}, {0.25f, 0.95f, 0.0f}, 40.0f, {12, 1, 12});
    }

    /// The player wearing the knight, facing +x, at full IK weight with its handles following the bones.
    Player* Knight() {
        // The level goes into the shared data model before the manager and the player are made, so
        // it is there when they are injected and initialised.
        auto* level = engine::GameObject::Create("Level")->AddComponent<testsupport::FakeLevel>();
        level->fight = true;
        m_data->SetAbstractCustomLevelInfo(level);
        m_manager = engine::GameObject::Create("DummyManager")->AddComponent<DummyManager>();
        m_manager->InjectDependencies(*m_container);
        m_manager->m_hitMask = engine::Layers::MaskOf(engine::Layers::NameToLayer("Dummy"));
        engine::GameObject* object = engine::GameObject::Create("Player");
        // A quarter turn about the vertical axis makes the body face along +x, side-on to the
        // camera.
        object->GetTransform().SetRotation(engine::Euler(0.0f, 90.0f, 0.0f));
        auto* player = object->AddComponent<Player>();
        player->m_personMeshParentTransform = &object->GetTransform();
        player->InjectDependencies(*m_container);
        player->SetDummyManager(m_manager);
        const auto body = m_assets->LoadAssetAsync<engine::ObjectTemplate>("Persons/Bodies/Knight");
        // The load is asynchronous; polling completes it, so that Result can be read below.
        m_assets->Poll();
        // Kept for as long as the fixture lives and not dropped at the end of this method, because
        // the player goes on using the loaded body.
        m_handles.push_back(body);
        player->SetPersonMeshPrefab(body.Result());
        player->InstantiatePlayer();
        player->StartGame();
        m_engine.Run(10);
        // Set by hand after the frames have run, so the drag begins at full weight and does not
        // depend on a ramp.
        player->IkController()->SetIKWeight(1.0f);
        player->IkController()->IsFollowByBone = true;
        m_bus->Fire<SelectedSignal>(GameSignals::OnSelected, nullptr);
        m_manager->AddFingerEventListeners();
        // The empty deleter makes this a non-owning pointer: the player belongs to its game
        // object, and the container must not delete it. Markers injects from the same container,
        // so this binding is made first.
        m_container->Bind<Player>().FromInstance(std::shared_ptr<Player>(player, [](Player*) {}));
        return player;
    }

    DummyView* Markers() {
        engine::Canvas& canvas = MakeCanvas();
        // Twice the window in both directions, so the UI scale is one half whichever axis the
        // scaler matches.
        canvas.GetComponent<engine::CanvasScaler>()->SetReferenceResolution({1080, 1920});
        engine::GameObject* object =
            engine::GameObject::Create<engine::RectTransform>("Markers", &canvas.GetTransform());
        auto* view = object->AddComponent<DummyView>();
        view->m_viewReference = engine::AssetReference("UI/DummyMarker", m_assets);
        view->m_viewParentTransform = &object->GetTransform();
        view->InjectDependencies(*m_container);
        view->ShowWidget(nullptr, true);
        // The marker comes from an asset reference, so a few frames pass before the caller counts
        // the markers.
        m_engine.Run(3);
        return view;
    }

    glm::vec2 ScreenOf(const glm::vec3& world) const {
        // Drops the depth and keeps the screen x and y. Scenery must have run, since m_camera is
        // null until then.
        return glm::vec2(m_camera->WorldToScreenPoint(world));
    }

    /// Drags with the mouse from one screen point to another over the frames, as the window feeds it.
    void Drag(glm::vec2 from, glm::vec2 to, int frames) {
        m_input->PointerDown(0, from);
        // The press gets a frame of its own at the starting point, so the handle is picked up
        // before the pointer leaves it.
        Frame();
        // With 20 frames the first move covers 5 percent of the way and the last lands exactly on
        // the end point. Press and release add two frames, 22 in all. With 0 frames the loop is
        // skipped and nothing is divided.
        for (int i = 1; i <= frames; ++i) {
            m_input->PointerMove(0,
                                 from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
            Frame();
        }
        m_input->PointerUp(0, to);
        Frame();
    }

    void Frame() {
        // Input goes first, so the engine step works with this frame's pointer state.
        m_input->BeginFrame(1.0f / 60.0f);
        m_engine.Step();
    }

    void Save(const std::string& name) {
        engine::RenderFrame frame;
        m_engine.System<engine::RenderSystem>().BuildFrame(frame);
        // The UI is appended after the scene has been built into the frame, so the markers show in
        // the picture.
        m_builder.AppendUi(frame, m_fonts, m_sprites);
        m_renderer->Render(frame, {540, 960});
        const auto image = m_renderer->ReadPixels();
        // A failed assertion returns from Save only; the calling test carries on.
        ASSERT_TRUE(image);
        EXPECT_TRUE(image->SavePng(std::string(BLOCKBOUT_BINARY_DIR) + "/" + name));
    }

    std::shared_ptr<engine::InputSystem> m_input = std::make_shared<engine::InputSystem>();
    std::unique_ptr<engine::Window> m_window;
    // Declared after the window and so destroyed before it, while the window that the renderer
    // draws to still exists.
    std::unique_ptr<engine::GlRenderer> m_renderer;
    engine::FontLibrary m_fonts;
    engine::SpriteRegistry m_sprites;
    engine::UiPassBuilder m_builder;
    std::shared_ptr<engine::AssetDatabase> m_assets;
    std::vector<engine::AssetOperationHandle> m_handles;
    std::shared_ptr<engine::SignalBus> m_bus = std::make_shared<engine::SignalBus>();
    std::shared_ptr<framework::GameDataModel> m_data = std::make_shared<framework::GameDataModel>();
    std::shared_ptr<engine::DiContainer> m_container = engine::DiContainer::Create("Pose window");
    // This and the manager are plain observers of objects that the scene owns, null until Scenery
    // and Knight have run.
    engine::Camera* m_camera = nullptr;
    DummyManager* m_manager = nullptr;
};

TEST_F(PoseWindowTest, DraggingTheHandHandleWithTheMouseRaisesTheFightersArm) {
    Scenery();
    Player* player = Knight();
    ASSERT_NE(player->IkController(), nullptr);
    DummyView* view = Markers();
    EXPECT_EQ(view->Elements().size(), 5u) << "a marker per handle";
    Save("pose-before.png");

    // Relies on the order of the controller's handle list: index 1 must be a hand handle. Another
    // kind of handle there makes the cast null and stops the test at the assertion.
    auto* hand = dynamic_cast<HandIKDummy*>(player->IkController()->DummyControllers()[1].Get());
    ASSERT_NE(hand, nullptr);
    engine::Transform* bone =
        player->IkController()->Animator()->GetBoneTransform(engine::HumanBodyBones::RightHand);
    const glm::vec3 shoulder = player->IkController()
                                   ->Animator()
                                   ->GetBoneTransform(engine::HumanBodyBones::RightUpperArm)
                                   ->Position();
    // Measured from the shoulder, 0.37 ahead and 0.1 up, about 0.38 away in the picture plane, to
    // stay within the arm's reach. Keeping the handle's own z leaves the drag in the fight plane.
    const glm::vec3 raised{shoulder.x + 0.37f, shoulder.y + 0.1f, hand->GetTransform().Position().z};
    const float startHeight = bone->Position().y;
    Drag(ScreenOf(hand->GetTransform().Position()), ScreenOf(raised), 20);
    m_engine.Run(5);
    // The three checks follow the chain from mouse to handle, from handle to hand bone, and then
    // the height gained, so a failure shows which link broke. The first leaves out z, which the
    // mouse does not set.
    EXPECT_LT(glm::length(glm::vec2(hand->GetTransform().Position() - raised)), 0.05f)
        << "the handle follows the mouse";
    EXPECT_LT(glm::length(bone->Position() - hand->GetTransform().Position()), 0.03f)
        << "the hand reaches its handle";
    EXPECT_GT(bone->Position().y, startHeight + 0.15f) << "the arm went up";
    Save("pose-after.png");
}

} // namespace
} // namespace game
