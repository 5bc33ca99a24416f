/*
 * Builds the catapult stage and the power bar from their templates, steps the engine and saves
 * pictures of both. Set-up prepares the window, the asset database, the final's configuration and
 * a signal bus, and binds them into the container that Instantiate passes on to each template. The
 * stage test has to follow the controller's own order: Init, ShowCatapult, a wait until the target
 * has loaded, then ShowFinalTarget. Besides the pictures, which are not compared with anything,
 * the tests check the number of active parts and whether the bar is hidden or running.
 */
#include "engine/anim/AnimatorControllerAssetLoader.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAssetLoader.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/render/UiPassBuilder.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/TemplateAssetLoader.h"
#include "engine/scene/TemplateInjection.h"
#include "engine/signals/SignalBus.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "game/combat/final/CatapultPowerBar.h"
#include "game/combat/final/FinalController.h"
#include "game/combat/final/FinalTargetController.h"
#include "game/combat/final/FinalTargetPart.h"
#include "game/combat/final/FinalTargetsConfig.h"
#include "game/loop/GameSignals.h"
#include "tests/engine/render/TestWindow.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/framework/DataContainer.h"

#include <gtest/gtest.h>

namespace game {
namespace {

/// The final stage of the game's content in a 540 x 960 window: the catapult with a voxel target, the
/// target broken two parts down, and the power bar with its sectors. The pictures go to the build folder.
class FinalWindowTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        std::string reason;
        rendertest::TestWindow test = rendertest::TestWindow::Open({540, 960}, reason);
        // Without a window the whole test is skipped. m_assets is still null at that point, which
        // TearDown relies on to know that there is nothing to undo.
        if (!test.window) {
            GTEST_SKIP() << "no window: " << reason;
        }
        m_window = std::move(test.window);
        m_renderer = std::move(test.renderer);
        m_ui->SetScreenSize({540, 960});
        m_engine.System<engine::RenderSystem>().SetScreenSize({540, 960});
        m_fonts.AddDefaultFaces();
        m_assets = std::make_shared<engine::AssetDatabase>(BLOCKBOUT_CONTENT_DIR);
        m_assets->RegisterLoader(std::string(engine::TemplateAssetLoader::Type),
                                 std::make_shared<engine::TemplateAssetLoader>());
        m_assets->RegisterLoader(std::string(engine::SpriteAssetLoader::kType),
                                 std::make_shared<engine::SpriteAssetLoader>());
        // The stage and the bar are loaded with animator controllers available as a third asset
        // type, beside templates and sprites.
        m_assets->RegisterLoader(std::string(engine::AnimatorControllerAssetLoader::kType),
                                 std::make_shared<engine::AnimatorControllerAssetLoader>());
        m_engine.AddSystem(m_assets);
        m_sprites.LoadLabel(*m_assets, "UiSprite");
        m_data.LoadAll();
        m_finalConfig = Load<FinalTargetsConfig>("Configs/Game/FinalTargetsConfig");
        // A fatal failure in SetUp keeps the test body from running, so no test meets a null
        // configuration.
        ASSERT_NE(m_finalConfig, nullptr);
        // The signal is declared before the bus is bound, so injected objects find it ready. The
        // subscriber is optional because the power bar test creates no stage that could listen.
        m_bus->DeclareSignal<CatapultPowerSignal>().WithId(GameSignals::CatapultPower).OptionalSubscriber();
        m_container->Bind<framework::GameDataModel>().FromInstance(m_data.GetGameData());
        m_container->Bind<FinalTargetsConfig>().FromInstance(m_finalConfig);
        m_container->Bind<engine::SignalBus>().FromInstance(m_bus);
        m_container->FinishInstall();
    }
    void TearDown() override {
        if (m_assets) {
            // The container is disposed of while the asset database is still a system of the
            // engine, and the database is removed after it.
            m_container->Dispose();
            m_engine.RemoveSystem(*m_assets);
        }
    }

    // Polls until the handle is done, at most five times: an asset ready after two polls costs
    // two, one that never finishes costs five and cannot hang the test. The result may then be
    // null, which callers check.
    template <typename T>
    std::shared_ptr<T> Load(const std::string& key) {
        engine::AssetHandle<T> handle = m_assets->LoadAssetAsync<T>(key);
        for (int i = 0; i < 5 && !handle.IsDone(); ++i) {
            m_assets->Poll();
        }
        m_handles.push_back(handle);
        return handle.Result();
    }
    // Passes a failed load on as null instead of building from it.
    engine::GameObject* Instantiate(const std::string& key, engine::Transform* parent) {
        const auto objectTemplate = Load<engine::ObjectTemplate>(key);
        return objectTemplate != nullptr ? engine::InstantiateTemplate(*m_container, *objectTemplate, parent)
                                         : nullptr;
    }
    // Draws the scene first and the UI into the same frame, then reads the pixels back. A missing
    // image ends this function but not the calling test.
    void Save(const std::string& name) {
        engine::RenderFrame frame;
        m_engine.System<engine::RenderSystem>().BuildFrame(frame);
        m_builder.AppendUi(frame, m_fonts, m_sprites);
        m_renderer->Render(frame, {540, 960});
        const auto image = m_renderer->ReadPixels();
        ASSERT_TRUE(image);
        EXPECT_TRUE(image->SavePng(std::string(BLOCKBOUT_BINARY_DIR) + "/" + name));
    }
    // Gives the stage a camera, a light and a ground to be seen against. The camera stands 30
    // units in front of z 0 and looks down from height 9 to height 2, a slope of 7 in 30 or about
    // 13 degrees.
    void Scenery() {
        auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
        camera->Settings().backgroundColor = engine::Color(0.49f, 0.78f, 0.94f, 1.0f);
        camera->GetTransform().SetPosition({5.0f, 9.0f, -30.0f});
        camera->GetTransform().LookAt({5.0f, 2.0f, 0.0f});
        engine::GameObject::Create("Sun")->AddComponent<engine::Light>()->GetTransform().SetEulerAngles(
            {50, -30, 0});
        engine::GameObject* ground = engine::GameObject::Create("Ground");
        ground->GetTransform().SetPosition({6, -0.5f, 0});
        // Centred on x 6 and 40 wide, a cube of edge 1 covers x from -14 to 26, with its upper
        // face at y 0.
        ground->GetTransform().SetLocalScale({40, 1, 20});
        ground->AddComponent<engine::MeshFilter>()->SetSharedMesh(
            std::make_shared<engine::Mesh>(engine::Mesh::Cube()));
        auto material = std::make_shared<engine::Material>("Lit/VertexColor");
        material->SetColor("_BaseColor", engine::Color(0.55f, 0.83f, 0.42f, 1.0f));
        ground->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    }

    std::unique_ptr<engine::Window> m_window;
    std::unique_ptr<engine::GlRenderer> m_renderer;
    engine::FontLibrary m_fonts;
    engine::SpriteRegistry m_sprites;
    engine::UiPassBuilder m_builder;
    std::shared_ptr<engine::AssetDatabase> m_assets;
    // Declared after the database, so the handles are released before it goes.
    std::vector<engine::AssetOperationHandle> m_handles;
    framework::testing::DataStart m_data{std::make_shared<engine::MemoryKeyValueStore>()};
    std::shared_ptr<FinalTargetsConfig> m_finalConfig;
    std::shared_ptr<engine::SignalBus> m_bus = std::make_shared<engine::SignalBus>();
    std::shared_ptr<engine::DiContainer> m_container = engine::DiContainer::Create("Window");
};

TEST_F(FinalWindowTest, TheCatapultFacesAVoxelTargetThatBreaksPartByPart) {
    Scenery();
    engine::GameObject* stage = Instantiate("Final/FinalStage", nullptr);
    ASSERT_NE(stage, nullptr);
    auto* final = stage->GetComponent<FinalController>();
    final->Init(true);
    final->ShowCatapult();
    // The target arrives some time after ShowCatapult. Each round delivers loaded assets and then
    // lets the controller take a step to use them; ten rounds are the limit, and the assertion
    // below reports a target that never came.
    for (int i = 0; i < 10 && final->TargetModel() == nullptr; ++i) {
        m_assets->Poll();
        m_engine.Run(1);
    }
    ASSERT_NE(final->TargetModel(), nullptr);
    final->ShowFinalTarget();
    // Gives the target time to appear in full before its parts are counted.
    m_engine.Run(120);
    EXPECT_EQ(final->TargetModel()->ActiveFinalTargetParts().size(), 5u);
    Save("final-stage.png");

    const auto& parts = final->TargetModel()->ActiveFinalTargetParts();
    // Starting at index 3 leaves parts 0, 1 and 2 standing, so of the five parts the last two
    // break. With three parts or fewer the loop would do nothing.
    for (std::size_t i = 3; i < parts.size(); ++i) {
        parts[i]->DestroyPart();
        parts[i]->PlayExplosion();
    }
    m_engine.Run(20);
    Save("final-stage-broken.png");
}

// Shows the bar in two pictures, one while the handle moves and one after the shot.
TEST_F(FinalWindowTest, ThePowerBarShowsItsBandsAsSectorsAndTheHandleSwings) {
    engine::GameObject::Create("Camera")->AddComponent<engine::Camera>()->Settings().backgroundColor =
        engine::Color(0.49f, 0.78f, 0.94f, 1.0f);
    engine::Canvas& canvas = MakeCanvas();
    // At twice the window's size the reference halves the UI: 1080 units across fill 540 pixels.
    canvas.GetComponent<engine::CanvasScaler>()->SetReferenceResolution({1080, 1920});
    engine::GameObject* barObject = Instantiate("UI/Final/CatapultPowerBar", &canvas.GetTransform());
    ASSERT_NE(barObject, nullptr);
    auto* bar = barObject->GetComponent<CatapultPowerBar>();
    EXPECT_FALSE(barObject->ActiveSelf()) << "hidden until a seated player needs it";
    // As the HUD shows it.
    barObject->SetActive(true);
    // The object was inactive until now, so it gets two steps of its own before the widget is
    // shown.
    m_engine.Run(2);
    bar->ShowWidget(nullptr, true);
    m_engine.Run(25);
    EXPECT_TRUE(bar->IsRunning());
    Save("power-bar.png");
    // The running handle could be anywhere by now. Setting it to 0.5 with no step before the shot
    // makes the second picture show a known power.
    bar->SetSliderValue(0.5f);
    bar->OnEventTriggerCatapultFire();
    m_engine.Run(40);
    Save("power-bar-fired.png");
}

} // namespace
} // namespace game
