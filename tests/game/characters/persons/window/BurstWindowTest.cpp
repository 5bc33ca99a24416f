/*
 * Plays sword strikes on two enemies in a real window and follows their voxels from the burst
 * until they rest on the floor, saving a picture at four stages. SetUp prepares the window,
 * layers, physics, content and container, and the builders place fighters that draw on them.
 * Strike makes up a collision that goes straight to CheckWeaponCollision, so no blade has to swing
 * and the moment of each hit is exact. LooseVoxels then collects the bodies whose place and sleep
 * state are checked.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/math/Rotation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/TemplateInjection.h"
#include "engine/signals/SignalBus.h"
#include "framework/gamedata/GameDataModel.h"
#include "framework/utils/Layers.h"
#include "game/characters/Enemy.h"
#include "game/characters/Player.h"
#include "game/characters/body/PersonMesh.h"
#include "game/characters/body/VoxelBase.h"
#include "game/characters/body/VoxelMeshController.h"
#include "game/combat/BaseHandItem.h"
#include "game/combat/items/WeaponSet.h"
#include "game/loop/GameConfig.h"
#include "game/loop/GameSignals.h"
#include "tests/engine/render/TestWindow.h"
#include "tests/support/game/MeadowScene.h"
#include "tests/support/game/PersonContent.h"
#include "tests/support/game/PoseRig.h"

namespace game {
namespace {

/// The game's knight with a sword and two enemies (ninja and robot) of the game's content on a floor in a
/// fight level, seen side-on in a 540 x 960 window with the game's physics settings for debris. The
/// pictures go to the build folder.
class BurstWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string reason;
        rendertest::TestWindow test = rendertest::TestWindow::Open({540, 960}, reason);
        if (!test.window) {
            // The skip leaves SetUp at once and the test body does not run, but TearDown still
            // does, with m_assets null.
            GTEST_SKIP() << "no window: " << reason;
        }
        m_window = std::move(test.window);
        m_renderer = std::move(test.renderer);
        engine::Log::SetConsoleEnabled(false);
        m_engine.System<engine::RenderSystem>().SetScreenSize({540, 960});
        // The project's layers must be defined before the lookup of "Voxel" by name on the next
        // line.
        framework::Layers::DefineProjectLayers();
        const int voxel = engine::Layers::NameToLayer("Voxel");
        engine::PhysicsWorld& world = m_engine.System<engine::PhysicsSystem>().World();
        // Voxels pass through one another, so they come to rest on the floor instead of piling up
        // or pushing each other about.
        world.IgnoreLayerCollision(voxel, voxel);
        world.SetKillHeight(-20.0f);
        m_assets = testsupport::PersonContent();
        m_engine.AddSystem(m_assets);
        testsupport::DeclarePersonSignals(*m_bus);
        m_bus->Subscribe<PersonKilledSignal>(GameSignals::PersonKilled,
                                             [this](const PersonKilledSignal&) { ++m_killed; });
        m_container->Bind<engine::SignalBus>().FromInstance(m_bus);
        m_container->Bind<framework::GameDataModel>().FromInstance(m_data);
        m_container->Bind<engine::AssetDatabase>().FromInstance(m_assets);
        m_container->Bind<GameConfig>().FromInstance(std::make_shared<GameConfig>());
        m_container->Bind<engine::Platform>().FromInstance(std::make_shared<engine::Platform>());
        m_container->FinishInstall();
        auto* level = engine::GameObject::Create("Level")->AddComponent<testsupport::FakeLevel>();
        level->fight = true;
        // The container holds this same shared model, so a level set after the install still
        // reaches everyone injected with it.
        m_data->SetAbstractCustomLevelInfo(level);
        Scenery();
    }

    void TearDown() override {
        // A null m_assets means SetUp stopped at the missing window, so there is nothing to undo.
        if (m_assets) {
            m_container->Dispose();
            m_engine.RemoveSystem(*m_assets);
            // Layer names are static state shared by the whole process and would otherwise carry
            // over into the next test.
            engine::Layers::ResetToBuiltIn();
        }
    }

    void Scenery() {
        testsupport::MeadowScene({0.2f, 2.6f, -7.4f}, {0.2f, 0.6f, 0.0f}, 45.0f, {8, 1, 4});
        // Without a collider on the ground the voxels would have nothing to land on.
        engine::GameObject::Find("Ground")->AddComponent<engine::BoxCollider>()->SetSize({1, 1, 1});
    }

    std::shared_ptr<const engine::ObjectTemplate> Template(const std::string& address) {
        const auto load = m_assets->LoadAssetAsync<engine::ObjectTemplate>(address);
        // Polling right away completes the load, so Result can be read without running a frame.
        // The handle is kept in m_loads so that it outlives this call.
        m_assets->Poll();
        m_loads.push_back(load);
        return load.Result();
    }

    /// The player in the knight's body, facing +x, with a sword in its right hand.
    Player* Knight(float x) {
        engine::GameObject* object = engine::GameObject::Create("Player");
        object->GetTransform().SetPosition({x, 0.0f, 0.0f});
        // A yaw of 90 degrees turns +z into +x. Opponent uses -90, so the fighters face each
        // other.
        object->GetTransform().SetRotation(engine::Euler(0.0f, 90.0f, 0.0f));
        auto* player = object->AddComponent<Player>();
        player->m_personMeshParentTransform = &object->GetTransform();
        player->InjectDependencies(*m_container);
        // The body is given directly, before Init, because this container binds no user whose
        // equipped skin could name one.
        player->SetPersonMeshPrefab(Template("Persons/Bodies/Knight"));
        player->Init(nullptr);
        auto set = std::make_shared<WeaponSet>();
        set->SetHandItemAssetReferences({engine::AssetReference("HandItems/Sword", m_assets)});
        player->PersonMesh()->SetupWeapons(set);
        // The sword arrives over the next frames, so the mesh is set up with its owner only after
        // them.
        m_engine.Run(3);
        player->PersonMesh()->Setup(player);
        return player;
    }

    /// An enemy in the body of the address, facing -x.
    Enemy* Opponent(const std::string& body, float x) {
        engine::GameObject* object = engine::GameObject::Create("Enemy");
        object->GetTransform().SetPosition({x, 0.0f, 0.0f});
        object->GetTransform().SetRotation(engine::Euler(0.0f, -90.0f, 0.0f));
        auto* enemy = object->AddComponent<Enemy>();
        enemy->InjectDependencies(*m_container);
        engine::GameObject* mesh = engine::InstantiateTemplate(*m_container, *Template(body));
        // With false the mesh keeps its local pose and so takes on the enemy's place and facing.
        mesh->GetTransform().SetParent(&object->GetTransform(), false);
        // The mesh has to be assigned before Init, as nothing else here gives the enemy a body.
        enemy->m_personMesh = mesh->GetComponent<PersonMesh>();
        enemy->Init(nullptr);
        return enemy;
    }

    /// The sword's blade touching the person at its chest.
    static engine::Collision Strike(PersonBase& person, BaseHandItem& sword) {
        engine::Collision collision;
        collision.collider = sword.Colliders().front();
        collision.rigidbody = collision.collider->AttachedRigidbody();
        // The point lies 0.1 towards the knight's side and 1 above the feet: for a ninja at x 0.3
        // that is (0.2, 1, 0). The normal points along +x, away from the knight.
        collision.contacts.push_back({person.GetTransform().Position() + glm::vec3(-0.1f, 1.0f, 0.0f),
                                      glm::vec3(1.0f, 0.0f, 0.0f), 0.0f, nullptr, collision.collider});
        return collision;
    }

    void Save(const std::string& name) {
        engine::RenderFrame frame;
        m_engine.System<engine::RenderSystem>().BuildFrame(frame);
        m_renderer->Render(frame, {540, 960});
        const auto image = m_renderer->ReadPixels();
        // A failed assertion leaves only this method, and the calling test goes on.
        ASSERT_TRUE(image);
        EXPECT_TRUE(image->SavePng(std::string(BLOCKBOUT_BINARY_DIR) + "/" + name));
    }

    static std::vector<engine::Rigidbody*> LooseVoxels(PersonBase& person) {
        std::vector<engine::Rigidbody*> loose;
        for (const auto& voxels : person.PersonMesh()->VoxelMeshes()) {
            for (const auto& voxel : voxels->VoxelList()) {
                // A voxel has a body only once it has come loose; empty entries and voxels still
                // without one are passed over.
                if (voxel && voxel->Body() != nullptr) {
                    loose.push_back(voxel->Body());
                }
            }
        }
        return loose;
    }

    // Members are destroyed in reverse order, so the renderer goes before its window and the
    // engine outlives everything else here.
    engine::Engine m_engine;
    std::unique_ptr<engine::Window> m_window;
    std::unique_ptr<engine::GlRenderer> m_renderer;
    std::shared_ptr<engine::AssetDatabase> m_assets;
    std::vector<engine::AssetOperationHandle> m_loads;
    std::shared_ptr<engine::SignalBus> m_bus = std::make_shared<engine::SignalBus>();
    std::shared_ptr<framework::GameDataModel> m_data = std::make_shared<framework::GameDataModel>();
    std::shared_ptr<engine::DiContainer> m_container = engine::DiContainer::Create("Burst window");
    int m_killed = 0;
};

TEST_F(BurstWindowTest, StruckFightersBurstIntoTheirColoursThatTumbleAndSettleOnTheFloor) {
    Player* knight = Knight(-1.0f);
    Enemy* ninja = Opponent("Persons/Bodies/Ninja", 0.3f);
    Enemy* robot = Opponent("Persons/Bodies/Robot", 1.4f);
    m_engine.Run(5);
    // The list type is spelled out because the braces mix Player and Enemy pointers, from which no
    // common type would be deduced.
    for (PersonBase* person : std::initializer_list<PersonBase*>{knight, ninja, robot}) {
        person->PersonMesh()->Animator()->SetTrigger("pose");
    }
    m_engine.Run(40);
    Save("burst-before.png");
    ASSERT_EQ(knight->PersonMesh()->PersonHandItems().size(), 1u);
    BaseHandItem& sword = *knight->PersonMesh()->PersonHandItems().front();

    ninja->CheckWeaponCollision(Strike(*ninja, sword));
    m_engine.Run(6);
    // The robot is hit six frames after the ninja, so the next picture shows bursts 12 and 6
    // frames old.
    robot->CheckWeaponCollision(Strike(*robot, sword));
    // No frame runs between the second strike and this check, so the kill must be signalled within
    // CheckWeaponCollision itself.
    EXPECT_EQ(m_killed, 2);
    m_engine.Run(6);
    Save("burst-flying.png");
    m_engine.Run(30);
    Save("burst-falling.png");

    // The floor is 8 m long; after ten seconds every voxel lies on it, asleep.
    m_engine.Run(600);
    Save("burst-settled.png");
    for (Enemy* enemy : {ninja, robot}) {
        const std::vector<engine::Rigidbody*> loose = LooseVoxels(*enemy);
        // This also keeps the checks below from passing on an empty list, where 0 asleep would
        // equal a size of 0.
        EXPECT_GT(loose.size(), 300u);
        std::size_t asleep = 0;
        for (const engine::Rigidbody* voxel : loose) {
            EXPECT_GT(voxel->Position().y, -0.1f) << "on the floor";
            // A floor 8 m long and centred on x 0 ends at 4 on either side.
            EXPECT_LT(std::abs(voxel->Position().x), 4.0f);
            asleep += voxel->IsSleeping() ? 1 : 0;
        }
        EXPECT_EQ(asleep, loose.size());
    }
}

} // namespace
} // namespace game
