/*
 * Tests handles as part of a whole player, with signals travelling over the real bus and markers
 * created from a template asset. The fixture writes the marker template to a content directory,
 * builds the container, puts the player in a fight level and creates its body from inline JSON.
 * One test follows the posing state through weapon choice, push, wall and de-initialisation. The
 * other shows and hides the view that keeps a marker for each active handle. Both rely on the
 * handles being ready when the constructor ends.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/anim/AnimatorController.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/TemplateAssetLoader.h"
#include "engine/signals/SignalBus.h"
#include "framework/gamedata/GameDataModel.h"
#include "game/characters/Player.h"
#include "game/characters/handles/AvatarIKDummy.h"
#include "game/characters/handles/DummyView.h"
#include "game/characters/handles/DummyViewElement.h"
#include "game/characters/ik/IKController.h"
#include "game/loop/GameSignals.h"
#include "tests/engine/assets/ContentFixture.h"
#include "tests/support/game/PoseRig.h"

namespace game {
namespace {

/// A body of three handles, its animator without bones.
constexpr const char* kBody = R"({"root": {"name": "Body", "components": [
  {"type": "Animator", "id": "animator"},
  {"type": "IKController", "id": "ik", "fields": {"m_animator": {"$ref": "animator"},
    "m_controllers": [{"$ref": "left"}, {"$ref": "right"}, {"$ref": "head"}]}},
  {"type": "PersonMesh", "fields": {"m_controller": {"$ref": "ik"}, "m_animator": {"$ref": "animator"}}}],
  "children": [
    {"name": "LeftHandDummy", "components": [{"type": "AvatarIKDummy", "id": "left", "fields": {"m_ikController": {"$ref": "ik"}}}]},
    {"name": "RightHandDummy", "components": [{"type": "AvatarIKDummy", "id": "right", "fields": {"m_ikController": {"$ref": "ik"}}}]},
    {"name": "HeadDummy", "components": [{"type": "AvatarIKDummy", "id": "head", "fields": {"m_ikController": {"$ref": "ik"}}}]}]}})";

/// The player with the body above, in a fight level, its handles ready; the marker template in content.
class PlayerHandlesTest : public ::testing::Test {
protected:
    PlayerHandlesTest() {
        engine::Log::SetConsoleEnabled(false);
        // The signals are declared before anything is created that might subscribe or fire.
        // OptionalSubscriber lets them be fired when nobody listens, which is needed once the
        // handles are de-initialised.
        bus->DeclareSignal<DummySignalData>().OptionalSubscriber();
        bus->DeclareSignal<PushSignal>().WithId(GameSignals::OnPush).OptionalSubscriber();
        bus->DeclareSignal<NearWallSignal>().WithId(GameSignals::OnNearWall).OptionalSubscriber();
        bus->DeclareSignal<SelectedSignal>().WithId(GameSignals::OnSelected).OptionalSubscriber();
        // Catalog and template are written before the database is constructed on the same
        // directory, so that it finds them there.
        content.Catalog(
            {engine::testing::ContentFixture::Entry("UI/DummyMarker", "Template", "marker.json")});
        content.WriteJson("marker.json", nlohmann::json::parse(R"({"root": {"name": "Marker",
          "transform": {"type": "RectTransform"}, "components": [{"type": "DummyViewElement"}]}})"));
        assets = std::make_shared<engine::AssetDatabase>(content.Dir());
        // The catalog entry has the type "Template", and the database needs a loader registered
        // for that type to turn the JSON into an object template.
        assets->RegisterLoader(std::string(engine::TemplateAssetLoader::Type),
                               std::make_shared<engine::TemplateAssetLoader>());
        engine.AddSystem(*assets);
        container->Bind<engine::SignalBus>().FromInstance(bus);
        container->Bind<framework::GameDataModel>().FromInstance(data);
        container->Bind<engine::AssetDatabase>().FromInstance(assets);
        container->FinishInstall();
        engine::GameObject::Create("Camera")->AddComponent<engine::Camera>()->GetGameObject().SetTag(
            engine::Camera::kMainCameraTag);

        auto* level = engine::GameObject::Create("Level")->AddComponent<testsupport::FakeLevel>();
        level->fight = true;
        data->SetAbstractCustomLevelInfo(level);
        player = engine::GameObject::Create("Player")->AddComponent<Player>();
        // Injection comes before InstantiatePlayer(), so the player has its container and signals
        // when it builds the body.
        player->InjectDependencies(*container);
        std::string error;
        player->SetPersonMeshPrefab(
            engine::ObjectTemplate::Read(nlohmann::json::parse(kBody), "body", error));
        player->InstantiatePlayer();
        auto graph = engine::AnimatorController::FromJson(
            nlohmann::json::parse(R"({"layers": [{"states": [{"name": "idle"}]}]})"), error);
        // The JSON gives the body's animator no controller. This one-state graph can be assigned
        // only now, because the animator does not exist until the player is instantiated.
        player->IkController()->Animator()->SetController(
            std::make_shared<engine::AnimatorController>(std::move(*graph)));
        // The handles become ready during these frames; tests may use them without stepping first.
        engine.Run(2);
    }

    ~PlayerHandlesTest() override {
        // The container is disposed while the engine and its objects still exist, and the database
        // leaves the engine before the fixture lets go of it.
        container->Dispose();
        engine.RemoveSystem(*assets);
    }

    // Keeps the order of m_controllers in the body's JSON: left hand, right hand, head. A handle
    // of another type would appear as null rather than be skipped, so the indexes stay in step.
    std::vector<AvatarIKDummy*> Handles() const {
        std::vector<AvatarIKDummy*> handles;
        for (const auto& handle : player->IkController()->DummyControllers()) {
            handles.push_back(dynamic_cast<AvatarIKDummy*>(handle.Get()));
        }
        return handles;
    }

    engine::Engine engine;
    engine::testing::ContentFixture content;
    std::shared_ptr<engine::AssetDatabase> assets;
    std::shared_ptr<engine::DiContainer> container = engine::DiContainer::Create("player handles");
    std::shared_ptr<engine::SignalBus> bus = std::make_shared<engine::SignalBus>();
    std::shared_ptr<framework::GameDataModel> data = std::make_shared<framework::GameDataModel>();
    Player* player = nullptr;
};

TEST_F(PlayerHandlesTest, ThePlayersHandlesPoseFromTheChosenWeaponToThePushAndStopListeningWhenDeInited) {
    const auto handles = Handles();
    ASSERT_EQ(handles.size(), 3u);
    ASSERT_TRUE(handles[0]->IsInited());
    // Stands for the weapon choice. Its payload is null, as the posing state depends on the signal
    // arriving.
    bus->Fire<SelectedSignal>(GameSignals::OnSelected, nullptr);
    for (const AvatarIKDummy* handle : handles) {
        EXPECT_TRUE(handle->IsPoseState()) << handle->Name();
    }
    bus->Fire<PushSignal>(GameSignals::OnPush, 0);
    EXPECT_FALSE(handles[0]->IsPoseState());
    bus->Fire<NearWallSignal>(GameSignals::OnNearWall, true);
    // Also sets up the next step: the handle is posing when DeInit() is called, so the check after
    // it shows that de-initialising ends the posing.
    EXPECT_TRUE(handles[0]->IsPoseState());

    player->IkController()->DeInit();
    EXPECT_FALSE(handles[0]->IsPoseState());
    // The same signal started the posing at the top of the test, so a subscription left behind
    // would be noticed here.
    bus->Fire<SelectedSignal>(GameSignals::OnSelected, nullptr);
    EXPECT_FALSE(handles[0]->IsPoseState()) << "a de-initialised handle no longer hears the signals";
}

TEST_F(PlayerHandlesTest, TheMarkersViewShowsAMarkerPerActiveHandleAndClearsThemWhenHidden) {
    // Switching off the middle handle shows that markers are matched to handles and not to
    // positions in the list: element 0 belongs to handle 0 and element 1 to handle 2.
    Handles()[1]->SetDummyActive(false);
    engine::GameObject* hud = engine::GameObject::Create("Hud");
    auto* view = hud->AddComponent<DummyView>();
    view->m_viewReference = engine::AssetReference("UI/DummyMarker", assets);
    view->m_viewParentTransform = &hud->GetTransform();
    // The player component belongs to its game object, so the shared pointer gets a deleter that
    // does nothing. With the usual one the player would be deleted twice. The binding has to
    // precede the injection of the view.
    container->Bind<Player>().FromInstance(std::shared_ptr<Player>(player, [](Player*) {}));
    view->InjectDependencies(*container);

    view->ShowWidget(nullptr, true);
    // The marker template is loaded through an asset reference, so the markers appear after some
    // frames and not within ShowWidget().
    engine.Run(2);
    ASSERT_EQ(view->Elements().size(), 2u) << "markers only for the handles active when shown";
    EXPECT_EQ(view->Elements()[0]->GetDummyController(), Handles()[0]);
    EXPECT_EQ(view->Elements()[1]->GetDummyController(), Handles()[2]);
    EXPECT_EQ(hud->GetTransform().ChildCount(), 2u);

    // No frames are run this time, yet two elements are expected. A view that added markers
    // without clearing the old ones would report four.
    view->ShowWidget(nullptr, true);
    EXPECT_EQ(view->Elements().size(), 2u) << "showing again replaces the markers";
    view->HideWidget(true);
    EXPECT_TRUE(view->Elements().empty());
    // The list of elements is empty at once, but the marker objects are counted only after a step,
    // which gives destroyed objects the frame they need to leave the hierarchy.
    engine.Step();
    EXPECT_EQ(hud->GetTransform().ChildCount(), 0u);
}

} // namespace
} // namespace game
