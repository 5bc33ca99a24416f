/*
 * Loads the real body templates and checks their handles against the running engine, once per
 * body. The fixture builds an engine, a signal bus and a container by hand; the test instantiates
 * the template through that container, gives the IK controller a fake person and runs frames until
 * the handles are ready. It then checks the five handles as a set and moves the left hand's handle
 * to see the bone follow. The asset database is registered with the engine by reference, so set-up
 * and teardown have to mirror each other.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/math/Rotation.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/TemplateInjection.h"
#include "engine/signals/SignalBus.h"
#include "framework/gamedata/GameDataModel.h"
#include "framework/utils/Layers.h"
#include "game/characters/handles/HandIKDummy.h"
#include "game/characters/ik/IKController.h"
#include "tests/support/game/PersonContent.h"
#include "tests/support/game/PoseRig.h"

namespace game {
namespace {

/// A body of the game's content in a fight level, its handles ready at full IK weight.
class BodyHandlesTest : public ::testing::TestWithParam<const char*> {
protected:
    BodyHandlesTest() {
        engine::Log::SetConsoleEnabled(false);
        framework::Layers::DefineProjectLayers();
        bus->DeclareSignal<DummySignalData>().OptionalSubscriber();
        bus->DeclareSignal<PushSignal>().WithId(GameSignals::OnPush).OptionalSubscriber();
        engine.AddSystem(*assets);
        container->Bind<engine::SignalBus>().FromInstance(bus);
        container->Bind<framework::GameDataModel>().FromInstance(data);
        container->Bind<engine::AssetDatabase>().FromInstance(assets);
        container->FinishInstall();
        auto* level = engine::GameObject::Create("Level")->AddComponent<testsupport::FakeLevel>();
        level->fight = true;
        data->SetAbstractCustomLevelInfo(level);
    }

    // The body of a destructor runs before its members go. The database has to leave the engine
    // here, because assets is declared after engine and is therefore released before it.
    ~BodyHandlesTest() override {
        container->Dispose();
        engine.RemoveSystem(*assets);
        engine::Layers::ResetToBuiltIn();
    }

    engine::Engine engine;
    std::shared_ptr<engine::AssetDatabase> assets = testsupport::PersonContent();
    std::shared_ptr<engine::DiContainer> container = engine::DiContainer::Create("bodies");
    std::shared_ptr<engine::SignalBus> bus = std::make_shared<engine::SignalBus>();
    std::shared_ptr<framework::GameDataModel> data = std::make_shared<framework::GameDataModel>();
};

TEST_P(BodyHandlesTest, DraggingTheHandHandlePosesTheArm) {
    const auto load = assets->LoadAssetAsync<engine::ObjectTemplate>(GetParam());
    // The load is finished by polling rather than by waiting, so without this call the request
    // would not be done at the check below.
    assets->Poll();
    ASSERT_TRUE(load.IsDone() && load.Result()) << GetParam();
    engine::GameObject* body = engine::InstantiateTemplate(*container, *load.Result());
    ASSERT_NE(body, nullptr);
    body->GetTransform().SetRotation(
        engine::Euler(0.0f, 90.0f, 0.0f)); // side-on to the camera, as fighters stand
    auto* person = body->AddComponent<testsupport::FakePerson>();
    IKController* controller = body->GetComponent<IKController>();
    ASSERT_NE(controller, nullptr);
    controller->Init(person);
    // Handles are not ready straight after Init; they find their bones while frames run.
    engine.Run(3);

    const auto& handles = controller->DummyControllers();
    ASSERT_EQ(handles.size(), 5u) << "both hands, the head, the chest and the centre";
    const int dummyLayer = engine::Layers::NameToLayer("Dummy");
    for (const auto& handle : handles) {
        ASSERT_TRUE(handle) << GetParam();
        EXPECT_TRUE(handle->IsInited()) << handle->Name();
        EXPECT_EQ(handle->GetGameObject().Layer(), dummyLayer) << handle->Name();
        ASSERT_NE(handle->m_collider.Get(), nullptr) << handle->Name();
        EXPECT_TRUE(handle->m_collider->IsTrigger()) << handle->Name();
        // A handle without a bone reports a position of exactly zero, so any other value shows
        // that the bone was found.
        EXPECT_NE(handle->Position(), glm::vec3(0.0f)) << handle->Name() << " finds its bone";
    }

    auto* left = dynamic_cast<HandIKDummy*>(handles[0].Get());
    ASSERT_NE(left, nullptr);
    engine::Transform* hand = controller->Animator()->GetBoneTransform(engine::HumanBodyBones::LeftHand);
    const glm::vec3 shoulder =
        controller->Animator()->GetBoneTransform(engine::HumanBodyBones::LeftUpperArm)->Position();
    left->OnWeaponSetItemSelected(); // the clamp goes round the fighter
    left->SetIsSelected(true);
    // Forward and up of the shoulder, in the handle's own depth.
    const glm::vec3 target{shoulder.x + 0.25f, shoulder.y + 0.2f, left->GetTransform().Position().z};
    left->Move(target);
    // Move places only the handle; the arm is posed by the IK as the animator runs, hence the
    // frames before the bone is measured.
    engine.Run(3);
    EXPECT_LT(glm::length(hand->Position() - target), 0.02f) << "the left hand follows its handle";
}

// Each path reaches the test as GetParam(), so a new body must meet the same five-handle layout,
// with the left hand first.
INSTANTIATE_TEST_SUITE_P(EverySkin, BodyHandlesTest,
                         ::testing::Values("Persons/Bodies/Knight", "Persons/Bodies/Ninja",
                                           "Persons/Bodies/Pirate", "Persons/Bodies/Robot"));

} // namespace
} // namespace game
