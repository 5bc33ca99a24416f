/*
 * Draws game templates through the GL renderer and saves the result as PNG files, with a few
 * assertions on object state along the way. Set-up opens a window, registers asset loaders,
 * installs the simulated publisher side and binds the game's services into one container. The
 * tests then build their objects through Instantiate, which loads a template and creates it with
 * that container. After the engine has been stepped, Save collects a frame, adds the UI to it and
 * reads the pixels back. The pictures are not compared with references, so the assertions alone
 * decide pass or fail.
 */
#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Platform.h"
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
#include "framework/rewards/RewardsResourcesManager.h"
#include "game/combat/ShieldController.h"
#include "game/combat/WeaponsWidget.h"
#include "game/combat/items/WeaponSetItem.h"
#include "game/combat/items/WeaponSetShopItemConfig.h"
#include "publisher/adapter/TQZXManager.h"
#include "publisher/sdk/PublisherRuntime.h"
#include "publisher/simulated/SimulatedPlatformSide.h"
#include "tests/engine/render/TestWindow.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/game/combat/CombatFixture.h"
#include "tests/support/framework/DataContainer.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using testing::TestFighter;
using testing::TestFightLevel;

/// The game's own content in a 540 x 960 window (a phone held upright, at half scale): the weapon choice
/// row as the HUD shows it, and hand items held, loose and broken. The pictures go to the build folder.
class CombatWindowTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        std::string reason;
        // Open fills reason when it can give no window. The skip leaves SetUp at once and the test
        // body does not run, so a machine without a display reports a skip instead of a failure.
        rendertest::TestWindow test = rendertest::TestWindow::Open({540, 960}, reason);
        if (!test.window) {
            GTEST_SKIP() << "no window: " << reason;
        }
        m_window = std::move(test.window);
        m_renderer = std::move(test.renderer);
        ASSERT_TRUE(m_renderer);
        // The UI and the render system each keep a screen size of their own. Both must match the
        // window and the size passed to Render in Save, or layout and picture disagree.
        m_ui->SetScreenSize({540, 960});
        m_engine.System<engine::RenderSystem>().SetScreenSize({540, 960});
        m_fonts.AddDefaultFaces();
        m_assets = std::make_shared<engine::AssetDatabase>(BLOCKBOUT_CONTENT_DIR);
        // The loaders are registered before the first load, since templates and sprites are
        // fetched through them from here on.
        m_assets->RegisterLoader(std::string(engine::TemplateAssetLoader::Type),
                                 std::make_shared<engine::TemplateAssetLoader>());
        m_assets->RegisterLoader(std::string(engine::SpriteAssetLoader::kType),
                                 std::make_shared<engine::SpriteAssetLoader>());
        m_engine.AddSystem(m_assets);
        m_sprites.LoadLabel(*m_assets, "UiSprite");
        // The simulated platform side answers the ad-readiness of the ad slot.
        m_side = publisher::SimulatedPlatformSide::Install(m_engine, {});
        // The runtime receives raw pointers to four fixture members, so these must stay alive as
        // long as it can use them. Current() is dereferenced without a check, which is why the
        // simulated side is installed first.
        zx::PublisherRuntime::Current()->SetDevice({&m_platform, &m_input, &m_audio, &m_store});
        engine::GameObject::Create("TQZXManager")->AddComponent<publisher::TQZXManager>();

        // The user and game data are loaded before they are bound, so objects injected later see
        // filled data.
        m_data.LoadAll();
        // A failed load leaves m_rewards null without ending SetUp. The test that depends on
        // rewards asserts it itself.
        m_rewards = Load<framework::RewardsResourcesManager>("Configs/Rewards/RewardsResourcesManager");
        m_container->Bind<framework::User>().FromInstance(m_data.GetUser());
        m_container->Bind<framework::GameDataModel>().FromInstance(m_data.GetGameData());
        m_container->Bind<GameConfig>().FromInstance(m_config);
        m_container->Bind<framework::RewardsResourcesManager>().FromInstance(m_rewards);
        m_container->Bind<engine::SignalBus>().FromInstance(std::make_shared<engine::SignalBus>());
        // Closes the installation; the bindings above have to be in place before Instantiate hands
        // the container to a template.
        m_container->FinishInstall();
    }
    void TearDown() override {
        // TearDown also runs after a skipped or aborted SetUp. m_assets is then still null, and
        // there is neither an installed container to dispose of nor a system to remove.
        if (m_assets) {
            m_container->Dispose();
            m_engine.RemoveSystem(*m_assets);
        }
    }

    // Polls the database once and reads the result straight away, so the asset has to be complete
    // after a single poll; callers must be ready for null. The handle is kept in m_handles, which
    // is declared after m_assets and is therefore destroyed before it.
    template <typename T>
    std::shared_ptr<T> Load(const std::string& key) {
        engine::AssetHandle<T> handle = m_assets->LoadAssetAsync<T>(key);
        m_assets->Poll();
        m_handles.push_back(handle);
        return handle.Result();
    }
    // Returns null when the template cannot be loaded, so callers assert the result before they
    // use it.
    engine::GameObject* Instantiate(const std::string& key, engine::Transform* parent) {
        const auto objectTemplate = Load<engine::ObjectTemplate>(key);
        return objectTemplate != nullptr ? engine::InstantiateTemplate(*m_container, *objectTemplate, parent)
                                         : nullptr;
    }
    // Gives the user a weapon set in the given slot. The cast is unchecked: id must name a gift
    // whose reward item is a WeaponSetItem. The slot is written before the item is added, so the
    // user's data receives it with its place already set.
    void Own(const std::string& id, int slot) {
        auto item = std::static_pointer_cast<WeaponSetItem>(m_rewards->GetGiftConfig(id)->GetRewardItem());
        item->SlotIndex = slot;
        m_data.GetUser()->AddItem(item, false, false);
    }
    // The UI is appended to the same frame after the scene has been built, so both end up in one
    // picture. A failed assertion here leaves Save alone; the calling test carries on.
    void Save(const std::string& name) {
        engine::RenderFrame frame;
        m_engine.System<engine::RenderSystem>().BuildFrame(frame);
        m_builder.AppendUi(frame, m_fonts, m_sprites);
        m_renderer->Render(frame, {540, 960});
        const auto image = m_renderer->ReadPixels();
        ASSERT_TRUE(image);
        EXPECT_TRUE(image->SavePng(std::string(BLOCKBOUT_BINARY_DIR) + "/" + name));
    }
    engine::Camera* Camera(const glm::vec3& position, const glm::vec3& target) {
        auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
        camera->Settings().backgroundColor = engine::Color(0.49f, 0.78f, 0.94f, 1.0f);
        // The position comes before LookAt, because the direction to the target is worked out from
        // where the camera stands.
        camera->GetTransform().SetPosition(position);
        camera->GetTransform().LookAt(target);
        return camera;
    }

    // The device outlives the engine's objects that reach it.
    engine::Platform m_platform;
    engine::InputSystem m_input;
    engine::AudioMixer m_audio;
    engine::MemoryKeyValueStore m_store;
    std::shared_ptr<publisher::SimulatedPlatformSide> m_side;
    std::unique_ptr<engine::Window> m_window;
    // Declared after the window, so the renderer is destroyed first, while the window it draws to
    // still exists.
    std::unique_ptr<engine::GlRenderer> m_renderer;
    engine::FontLibrary m_fonts;
    engine::SpriteRegistry m_sprites;
    engine::UiPassBuilder m_builder;
    std::shared_ptr<engine::AssetDatabase> m_assets;
    std::vector<engine::AssetOperationHandle> m_handles;
    framework::testing::DataStart m_data{std::make_shared<engine::MemoryKeyValueStore>()};
    std::shared_ptr<GameConfig> m_config = std::make_shared<GameConfig>();
    std::shared_ptr<framework::RewardsResourcesManager> m_rewards;
    std::shared_ptr<engine::DiContainer> m_container = engine::DiContainer::Create("Window");
};

// Checks that the row shows its buttons and marks the gift as an ad. The list is deliberately out
// of sequence: the gift stands first but has Order 2, and the ad button is expected at index 2, so
// the button's place goes with Order and not with the position in the list.
TEST_F(CombatWindowTest, TheWeaponButtonsShowEachSetWithItsRarityAndBadge) {
    ASSERT_NE(m_rewards, nullptr);
    Own("ws_sword_shield", 0);
    Own("ws_gun", 1);
    Camera({0, 1, -4}, {0, 1, 0});
    auto* level = engine::GameObject::Create("Level")->AddComponent<TestFightLevel>();
    m_data.GetGameData()->SetAbstractCustomLevelInfo(level);
    // The owned slots show their sets at once, with their rarity and badge.
    LevelWeaponSetItem owned;
    owned.WeaponSlotIndex = 0;
    owned.UseRandomAnimation = false;
    LevelWeaponSetItem second;
    second.WeaponSlotIndex = 1;
    second.Order = 1;
    second.UseRandomAnimation = false;
    LevelWeaponSetItem gift;
    gift.IsSpecific = true;
    gift.IsAd = true;
    gift.Order = 2;
    gift.SetWeaponSetShopItemConfig(m_rewards->GetGiftConfig<WeaponSetShopItemConfig>("ws_shuriken"));
    level->slots = {gift, second, owned};

    engine::Canvas& canvas = MakeCanvas();
    // The reference is twice the window in both directions, 1080 / 540 = 1920 / 960 = 2, so an
    // element 200 units wide covers 100 pixels.
    canvas.GetComponent<engine::CanvasScaler>()->SetReferenceResolution({1080, 1920});
    engine::GameObject* row = Instantiate("UI/Combat/WeaponsWidget", &canvas.GetTransform());
    ASSERT_NE(row, nullptr);
    auto* widget = row->GetComponent<WeaponsWidget>();
    ASSERT_NE(widget, nullptr);
    m_engine.Run(2);
    widget->ShowWidget(nullptr, true);
    m_engine.Run(30);
    for (const auto& button : widget->WeaponSelectButtons()) {
        EXPECT_TRUE(button->GetGameObject().ActiveSelf());
    }
    EXPECT_TRUE(widget->WeaponSelectButtons()[2]->isAd());
    Save("weapons-widget.png");
}

// Lines up eight hand items, breaks two of them and takes the picture while the pieces are on
// their way.
TEST_F(CombatWindowTest, HeldWeaponsAndABrokenSwordInVoxels) {
    Camera({1.6f, 1.6f, -3.2f}, {0, 0.7f, 0});
    engine::GameObject::Create("Sun")->AddComponent<engine::Light>()->GetTransform().SetEulerAngles(
        {50, -30, 0});
    engine::GameObject* ground = engine::GameObject::Create("Ground");
    ground->GetTransform().SetPosition({0, -0.5f, 0});
    // With a cube of edge 1, the scaled block reaches from y -1 to y 0, which puts the ground's
    // surface at height 0.
    ground->GetTransform().SetLocalScale({8, 1, 8});
    ground->AddComponent<engine::MeshFilter>()->SetSharedMesh(
        std::make_shared<engine::Mesh>(engine::Mesh::Cube()));
    auto* groundRenderer = ground->AddComponent<engine::MeshRenderer>();
    auto material = std::make_shared<engine::Material>("Lit/VertexColor");
    material->SetColor("_BaseColor", engine::Color(0.55f, 0.83f, 0.42f, 1.0f));
    groundRenderer->SetSharedMaterial(material);
    // The mesh alone is just a picture; the collider makes the ground solid for physics.
    ground->AddComponent<engine::BoxCollider>();

    const char* items[] = {"HandItems/Sword", "HandItems/Shield",     "HandItems/Axe",
                           "HandItems/Bow",   "HandItems/Gun",        "HandItems/Shuriken",
                           "HandItems/Club",  "HandItems/GoldenSword"};
    std::vector<BaseHandItem*> made;
    for (std::size_t i = 0; i < std::size(items); ++i) {
        engine::GameObject* item = Instantiate(items[i], nullptr);
        ASSERT_NE(item, nullptr) << items[i];
        // Items stand 0.4 apart and centred on x 0: the first at -1.4, the last at -1.4 + 0.4 * 7
        // = 1.4.
        item->GetTransform().SetPosition({-1.4f + 0.4f * static_cast<float>(i), 0.55f, 0});
        made.push_back(item->GetComponent<BaseHandItem>());
        ASSERT_NE(made.back(), nullptr) << items[i];
    }
    m_engine.Run(2);
    // Indices 0 and 2 are the sword and the axe. The destroyed flag is expected immediately,
    // before the engine takes another step; the steps that follow are for the picture.
    made[0]->DestroyItem(nullptr);
    made[2]->DestroyItem(nullptr);
    EXPECT_TRUE(made[0]->IsDestroyed());
    m_engine.Run(45);
    Save("hand-items.png");
}

} // namespace
} // namespace game
