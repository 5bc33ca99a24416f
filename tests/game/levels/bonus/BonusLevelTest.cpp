/*
 * Plays a bonus level in a small scene built in code: the player runs to a wall, takes the pose of
 * the figure in it, passes through and ends at a chest. The fixture binds the shared services in a
 * container, wires the components by hand and injects them; tests then call Start, usually Push,
 * and step the engine until the level reaches a state. Player and figure carry handles of the same
 * names, and the wall compares those pairs. A separate test loads a level config from content
 * written to disk.
 */
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/signals/SignalBus.h"
#include "engine/store/MemoryKeyValueStore.h"
#include "framework/rewards/RewardsResources.h"
#include "framework/rewards/RewardsResourcesManager.h"
#include "game/characters/PersonMovement.h"
#include "game/characters/Player.h"
#include "game/characters/body/PersonMesh.h"
#include "game/characters/handles/CenterDummy.h"
#include "game/characters/handles/DummyPositionConfig.h"
#include "game/characters/handles/DummyPositionStorage.h"
#include "game/characters/ik/IKController.h"
#include "game/combat/items/PersonSkinShopItemConfig.h"
#include "game/combat/items/WeaponSetShopItemConfig.h"
#include "game/levels/BonusLevelConfig.h"
#include "game/levels/bonus/BonusChest.h"
#include "game/levels/bonus/BonusLevelInfo.h"
#include "game/levels/bonus/Wall.h"
#include "game/levels/bonus/WallsController.h"
#include "game/loop/GameConfig.h"
#include "game/loop/GameSignals.h"
#include "tests/engine/assets/ContentFixture.h"
#include "tests/framework/ads/RecordingAnalytics.h"
#include "tests/support/framework/DataContainer.h"

#include <gtest/gtest.h>

namespace game {
namespace {

/// A body with its IK controller and two centre-kind handles, "Left" and "Right", whose own positions are
/// what a match compares.
struct Rig {
    // The rig owns none of these objects. Once its body is replaced the pointers are stale and a
    // new rig has to be made.
    engine::GameObject* body = nullptr;
    PersonMesh* mesh = nullptr;
    IKController* controller = nullptr;
    CenterDummy* left = nullptr;
    CenterDummy* right = nullptr;
};

// Builds a body under the parent and injects its parts from the container, so the container's
// bindings must be complete before the call.
Rig MakeRig(const std::string& name, engine::Transform* parent, engine::DiContainer& container) {
    Rig rig;
    rig.body = engine::GameObject::Create(name, parent);
    rig.controller = rig.body->AddComponent<IKController>();
    rig.controller->InjectDependencies(container);
    rig.mesh = rig.body->AddComponent<PersonMesh>();
    rig.mesh->m_controller = rig.controller;
    for (const char* handle : {"Left", "Right"}) {
        engine::GameObject* object = engine::GameObject::Create(handle, &rig.body->GetTransform());
        auto* dummy = object->AddComponent<CenterDummy>();
        // The link runs both ways: the handle knows its controller here, and the controller lists
        // the handle below.
        dummy->m_ikController = rig.controller;
        dummy->InjectDependencies(container);
        rig.controller->m_controllers.emplace_back(dummy);
        (std::string(handle) == "Left" ? rig.left : rig.right) = dummy;
    }
    return rig;
}

// Positions are keyed by handle name, so the names must be the ones MakeRig gives. They are local
// to the handle's parent, not world positions.
std::shared_ptr<DummyPositionConfig> Pose(const glm::vec3& left, const glm::vec3& right) {
    auto pose = std::make_shared<DummyPositionConfig>();
    pose->SetDummyControllerPositions({{"Left", left}, {"Right", right}});
    return pose;
}

/// A bonus track along +x: the player at x 0 and a wall at x 5 whose figure holds its hands at y 1.5
/// (z -0.5 and +0.5), a chest and the end point at x 10; the tolerance in the wall's plane is 0.3.
class BonusLevelTest : public ::testing::Test {
protected:
    // The order matters: signals and settings first, then the bindings, then the scene objects
    // that are injected from them.
    BonusLevelTest() {
        engine::Log::SetConsoleEnabled(false);
        m_data.LoadAll();
        m_bus->DeclareSignal<DummySignalData>().OptionalSubscriber();
        m_bus->DeclareSignal<NearWallSignal>().WithId(GameSignals::OnNearWall).OptionalSubscriber();
        m_bus->DeclareSignal<PushSignal>().WithId(GameSignals::OnPush).OptionalSubscriber();
        m_bus->DeclareSignal<PersonKilledSignal>().WithId(GameSignals::PersonKilled).OptionalSubscriber();
        // Keeps each near-wall signal in order, so tests can check both how often it was sent and
        // with what value.
        m_bus->Subscribe<NearWallSignal>(GameSignals::OnNearWall,
                                         [this](const NearWallSignal& near) { m_nearWall.push_back(near); });
        m_bonusConfig->m_distanceToCorrectPose = 0.3f;
        // These short times keep the chest sequence within a few hundred frames.
        m_bonusConfig->m_delayToPlayChestAnimation = 0.1f;
        m_bonusConfig->m_playerBackDuration = 0.1f;
        // A squared distance: 4 means two units.
        m_bonusConfig->m_sqrDistanceToFinalAnimation = 4.0f;
        m_gameConfig->m_finishDanceDuration = 0.0f;

        engine::GameObject* playerObject = engine::GameObject::Create("Player");
        auto* movement = playerObject->AddComponent<PersonMovement>();
        m_player = playerObject->AddComponent<Player>();
        m_player->m_movement = movement;
        m_container->Bind<engine::SignalBus>().FromInstance(m_bus);
        m_container->Bind<BonusLevelConfig>().FromInstance(m_bonusConfig);
        m_container->Bind<GameConfig>().FromInstance(m_gameConfig);
        m_container->Bind<framework::User>().FromInstance(m_data.GetUser());
        m_container->Bind<framework::GameDataModel>().FromInstance(m_data.GetGameData());
        m_container->Bind<framework::IAnalytics>().FromInstance(m_analytics);
        m_container->Bind<framework::RewardsResourcesManager>().FromInstance(m_rewards);
        // The shared pointer is built with an empty owner, so it points to the player without
        // owning it. The container can then drop it without deleting a component that belongs to
        // its game object.
        m_container->Bind<Player>().FromInstance(
            std::shared_ptr<Player>(std::shared_ptr<Player>(), m_player));
        // Comes after the last binding and before MakeRig, which is the first to inject from the
        // container.
        m_container->FinishInstall();
        m_playerRig = MakeRig("Body", &playerObject->GetTransform(), *m_container);
        m_player->m_personMesh = m_playerRig.mesh;
        m_player->InjectDependencies(*m_container);

        engine::GameObject* level = engine::GameObject::Create("Bonus");
        m_level = level->AddComponent<BonusLevelInfo>();
        engine::GameObject* wallObject = engine::GameObject::Create("Wall", &level->GetTransform());
        wallObject->GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
        m_figure = MakeRig("Figure", &wallObject->GetTransform(), *m_container);
        auto* storage = m_figure.body->AddComponent<DummyPositionStorage>();
        // The figure stands at the wall's origin, so these local positions put its hands at x 5, y
        // 1.5 and z -0.5 and 0.5 in the world.
        storage->SetDummyPositionConfig(Pose({0.0f, 1.5f, -0.5f}, {0.0f, 1.5f, 0.5f}));
        m_wall = wallObject->AddComponent<Wall>();
        m_wall->m_personMesh = m_figure.mesh;
        m_wall->m_storage = storage;
        m_wall->m_fade = engine::GameObject::Create("Fade", &wallObject->GetTransform());
        // The wall's mesh, storage and fade are assigned before this, so they are in place when it
        // is injected.
        m_wall->InjectDependencies(*m_container);
        auto* walls = level->AddComponent<WallsController>();
        walls->m_walls.emplace_back(m_wall);
        engine::GameObject* chestObject = engine::GameObject::Create("Chest", &level->GetTransform());
        // Half a unit beyond the end point, which is set to x 10 below.
        chestObject->GetTransform().SetPosition({10.5f, 0.0f, 0.0f});
        m_chest = chestObject->AddComponent<BonusChest>();
        m_chest->m_chestCap =
            &engine::GameObject::Create("Lid", &chestObject->GetTransform())->GetTransform();
        m_chest->m_shakeDuration = 0.2f;
        m_level->m_wallsController = walls;
        m_level->m_chest = m_chest;
        // Left at the level's origin, which gives the player its start at x 0.
        m_level->m_playerSpawnPoint =
            &engine::GameObject::Create("Spawn", &level->GetTransform())->GetTransform();
        m_level->m_playerEndPoint =
            &engine::GameObject::Create("End", &level->GetTransform())->GetTransform();
        m_level->m_playerEndPoint->SetPosition({10.0f, 0.0f, 0.0f});
        // Squared lengths again: 1 stands for one unit and 0.25 for half a unit.
        m_level->m_sqrDistanceFromWallToIK = 1.0f;
        m_level->m_sqrDistanceAfterWallToRun = 0.25f;
        // Differs from the forward speed on purpose of the checks: a reading of 3 shows that the
        // near-wall speed is in force, not the 4 of the open track.
        m_level->m_nearWallSpeed = 3.0f;
        m_level->m_forwardRawSpeed = 4.0f;
        // Far from the wall's pose, so no hand fits by itself. The left hand is off by 1 in y and
        // 0.5 in z, about 1.12 against a tolerance of 0.3.
        m_level->m_startDummyPositionConfig = Pose({0.0f, 0.5f, -1.0f}, {0.0f, 0.5f, 1.0f});
        m_level->InjectDependencies(*m_container);
    }
    // Runs before any member is destroyed, so the container lets go of its bindings while the
    // engine and the services still exist.
    ~BonusLevelTest() override { m_container->Dispose(); }

    // Call it after a test has set up its data and before it touches a handle: m_playerRig is
    // replaced here, and a handle taken from the old rig is no longer the player's.
    void Start() {
        m_level->Initialize(nullptr);
        // The level's start makes the player's body anew; the rig stands in for the one its skin gives.
        m_playerRig = MakeRig("Body", &m_player->GetTransform(), *m_container);
        m_player->m_personMesh = m_playerRig.mesh;
        m_engine.Run(2);
    }
    void Push() { m_bus->Fire<PushSignal>(GameSignals::OnPush, 0); }
    // Tests the condition before each step, so nothing runs if it already holds. Reaching the
    // limit is not reported, so the caller has to check the state afterwards.
    void RunUntil(const std::function<bool()>& done, int limit = 600) {
        for (int frame = 0; frame < limit && !done(); ++frame) {
            m_engine.Step();
        }
    }
    /// Lays the handle on the figure's handle in the wall's plane (and selects it), as a finger would.
    void Drag(DummyController& dummy, const glm::vec3& to) {
        // Placed before it is selected, so the selection already finds the handle at its new
        // position.
        dummy.GetTransform().SetPosition(to);
        dummy.SetIsSelected(true);
    }

    framework::GameData& Data() { return m_data.GetGameData()->Data(); }

    // Declared first and so destroyed last, after the services and the container below.
    engine::Engine m_engine;
    std::shared_ptr<engine::MemoryKeyValueStore> m_store = std::make_shared<engine::MemoryKeyValueStore>();
    // Reads m_store, which therefore has to be declared above it.
    framework::testing::DataStart m_data{m_store};
    std::shared_ptr<engine::DiContainer> m_container = engine::DiContainer::Create("bonus");
    std::shared_ptr<engine::SignalBus> m_bus = std::make_shared<engine::SignalBus>();
    std::shared_ptr<BonusLevelConfig> m_bonusConfig = std::make_shared<BonusLevelConfig>();
    std::shared_ptr<GameConfig> m_gameConfig = std::make_shared<GameConfig>();
    std::shared_ptr<adstest::RecordingAnalytics> m_analytics =
        std::make_shared<adstest::RecordingAnalytics>();
    std::shared_ptr<framework::RewardsResourcesManager> m_rewards =
        std::make_shared<framework::RewardsResourcesManager>();
    // This pointer and the scene pointers below do not own; the objects are made in the
    // constructor.
    Player* m_player = nullptr;
    Rig m_playerRig;
    Rig m_figure;
    Wall* m_wall = nullptr;
    BonusChest* m_chest = nullptr;
    BonusLevelInfo* m_level = nullptr;
    // Holds the whole history of a test and is never cleared, so comparisons must list every value
    // since the start.
    std::vector<bool> m_nearWall;
};

TEST_F(BonusLevelTest, AHandleIsAcceptedOnlyWithinTheToleranceInTheWallsPlaneWhateverItsDepth) {
    Start();
    m_wall->SetPersonActive(true);
    ASSERT_EQ(m_wall->NotCorrectDummies().size(), 2u);
    // Far in depth (x), close in the wall's plane: matched.
    Drag(*m_playerRig.left, {2.0f, 1.6f, -0.4f});
    // The hand is 0.1 off in y and 0.1 in z, about 0.14 and so within 0.3, while its x is 3 units
    // short of the wall.
    m_wall->Tick(true);
    EXPECT_TRUE(m_wall->IsMagnetRunning()) << "the magnet snaps it onto the figure";
    // Gives the magnet time to finish; the handle is off the list of unmatched ones by the end of
    // it.
    m_engine.Run(12);
    EXPECT_EQ(m_wall->NotCorrectDummies().size(), 1u);
    EXPECT_NEAR(m_playerRig.left->GetTransform().Position().y, 1.5f, 1e-4f);
    EXPECT_NEAR(m_playerRig.left->GetTransform().Position().x, 2.0f, 1e-4f) << "its own depth is kept";
    ASSERT_NE(m_playerRig.left->AttachPoint(), nullptr);
    EXPECT_EQ(m_playerRig.left->AttachPoint()->GetGameObject().Name(), "Attach_point(Left)");

    // Close in depth, outside the tolerance in the plane: not matched.
    Drag(*m_playerRig.right, {5.0f, 1.5f, 0.9f});
    // Here the depth is exact but z is 0.9 against 0.5. That 0.4 exceeds the tolerance, so the
    // count stays at one.
    m_wall->Tick(true);
    m_engine.Run(12);
    EXPECT_EQ(m_wall->NotCorrectDummies().size(), 1u);
}

TEST_F(BonusLevelTest, AFigureWhosePoseIsStillLoadingTakesItWhenItArrives) {
    // The pose is kept aside and removed before the start, so the level begins with an empty
    // storage as it would during a slow load.
    const std::shared_ptr<DummyPositionConfig> pose = m_wall->m_storage->DummyPositionConfig();
    m_wall->m_storage->SetDummyPositionConfig(nullptr);
    Start();
    // Taken after the start but before the pose is handed back, so it shows where the handle
    // stands without one.
    const glm::vec3 rest = m_figure.left->GetTransform().LocalPosition();
    m_wall->m_storage->SetDummyPositionConfig(pose);
    m_engine.Run(2);
    // Guards the next check: had the handle rested at the pose already, finding it there would
    // prove nothing.
    EXPECT_NE(rest, glm::vec3(0.0f, 1.5f, -0.5f));
    EXPECT_EQ(m_figure.left->GetTransform().LocalPosition(), glm::vec3(0.0f, 1.5f, -0.5f))
        << "else the figure stands at rest and any pose near rest passes the wall";
    EXPECT_EQ(m_figure.right->GetTransform().LocalPosition(), glm::vec3(0.0f, 1.5f, 0.5f));
}

TEST_F(BonusLevelTest, AfterOneSnapTheOthersAlreadyInPlaceAreAcceptedAndThePoseLetsTheFighterThrough) {
    Start();
    int accepted = 0;
    m_wall->OnPositionAcceptEvent.Add([&accepted] { ++accepted; });
    m_wall->SetPersonActive(true);
    // Placed but never selected. It is 0.05 off in y and in z, about 0.07, so it fits without
    // being dragged.
    m_playerRig.right->GetTransform().SetPosition({4.0f, 1.45f, 0.55f});
    // Off by 0.1 in z alone, which is near enough for the magnet to take it.
    Drag(*m_playerRig.left, {4.0f, 1.5f, -0.6f});
    m_wall->Tick(true);
    m_engine.Run(12);
    EXPECT_TRUE(m_wall->NotCorrectDummies().empty()) << "the right hand lay within the tolerance already";
    // Two hands were accepted, but the event belongs to the pose as a whole and comes once.
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(m_playerRig.left->AttachPoint(), nullptr) << "every handle is let go once the pose is accepted";
    EXPECT_TRUE(m_playerRig.left->IsActive());
}

TEST_F(BonusLevelTest, TheRunStopsAtTheWallPassesWithTheAcceptedPoseAndEndsAtTheOpenedChest) {
    // Set before the start, so the coins are already there when the level runs and are paid out at
    // the chest.
    m_data.GetGameData()->CollectedCoins = 40;
    Start();
    Push();
    // The player runs by itself after the push; posing begins when it has come to a stop at the
    // wall.
    RunUntil([this] { return m_level->IsPosing(); });
    ASSERT_TRUE(m_level->IsPosing());
    EXPECT_FLOAT_EQ(m_level->CurrentSpeed(), 0.0f);
    // The z of -1 is the left hand of the level's start pose, not of the wall's pose at -0.5.
    EXPECT_NEAR(m_playerRig.left->GetTransform().LocalPosition().z, -1.0f, 1e-5f)
        << "the start pose at the wall";
    EXPECT_TRUE(m_figure.body->ActiveSelf()) << "the figure shows the pose to take";
    m_engine.Run(40);
    EXPECT_EQ(m_nearWall, std::vector<bool>{true}) << "the markers show once the pose ramp is done";

    // No Tick is called by hand here: the level drives the wall as the frames run. The hands are
    // placed one after the other, and the second one completes the pose.
    Drag(*m_playerRig.left, {4.0f, 1.5f, -0.5f});
    m_engine.Run(12);
    Drag(*m_playerRig.right, {4.0f, 1.5f, 0.5f});
    m_engine.Run(12);
    EXPECT_FLOAT_EQ(m_level->CurrentSpeed(), 3.0f) << "through the wall at the near-wall speed";
    EXPECT_FALSE(m_figure.body->ActiveSelf());
    // The false is sent once the pose is accepted, which closes the near-wall phase that the true
    // opened.
    EXPECT_EQ(m_nearWall, (std::vector<bool>{true, false}));
    RunUntil([this] { return m_level->AreWallsPassed(); });
    EXPECT_TRUE(m_level->AreWallsPassed());
    RunUntil([this] { return m_level->IsKickStarted(); });
    EXPECT_TRUE(m_level->IsKickStarted());
    // The push ends before the reward is paid, so the coins need a further wait below.
    RunUntil([this] { return !m_level->IsPushed(); });
    EXPECT_LT(m_player->GetTransform().Position().x, 10.0f);
    // The credited coins serve as the sign that the chest sequence has got as far as the payout.
    RunUntil([this] { return m_data.GetUser()->CoinsCount() > 0.0; }, 200);

    EXPECT_DOUBLE_EQ(m_data.GetUser()->CoinsCount(), 40.0) << "the collected coins are credited";
    EXPECT_EQ(m_data.GetGameData()->CollectedCoins, 0);
    const std::string events = m_analytics->Take();
    EXPECT_NE(events.find("bonus_complete_level"), std::string::npos) << events;
    EXPECT_NE(events.find("coins_earned"), std::string::npos) << events;
    // 40 collected and a default of 100 make 140. The user's balance above holds just the 40 at
    // this point.
    EXPECT_NE(events.find("140"), std::string::npos)
        << "the collected coins and the default money count: " << events;
    // The rewards manager was left empty in this test, so there is nothing to offer as a gift.
    EXPECT_EQ(m_level->GiftPanelData()->personShopItemsConfig, nullptr) << "no skin to draw";
}

TEST_F(BonusLevelTest, ReplayingTheSameLevelIndexDoesNotCountAnotherBonusLevel) {
    // The count depends on this index, so it is fixed first and later moved to 5 to stand for a
    // new level.
    m_data.GetUser()->Data().CurrentLevelIndex.SetValue(4);
    Start();
    Push();
    EXPECT_EQ(Data().BonusLevelIndex, 1);
    EXPECT_EQ(Data().BonusCurrentLevelIndex, 4);
    // The index is still 4 and equals the one stored by the first push, so the counter stays at 1.
    Push();
    EXPECT_EQ(Data().BonusLevelIndex, 1) << "the same level again";
    m_data.GetUser()->Data().CurrentLevelIndex.SetValue(5);
    Push();
    EXPECT_EQ(Data().BonusLevelIndex, 2);
    const std::string events = m_analytics->Take();
    int starts = 0;
    // Searching on from one past the last hit finds each occurrence once and ends when none is
    // left.
    for (std::size_t at = events.find("bonus_start_level"); at != std::string::npos;
         at = events.find("bonus_start_level", at + 1)) {
        ++starts;
    }
    // Every push reports a start, the replay too, so three events go with a level count of 2.
    EXPECT_EQ(starts, 3) << events;
}

TEST_F(BonusLevelTest, AWallThatKillsEndsTheLevelOnceAsALoss) {
    Start();
    Push();
    m_bus->Fire<PersonKilledSignal>(GameSignals::PersonKilled, m_player);
    // The repeated signal must change nothing; a second ending would add another false to
    // m_nearWall.
    m_bus->Fire<PersonKilledSignal>(GameSignals::PersonKilled, m_player);
    EXPECT_FALSE(m_level->IsPushed());
    EXPECT_FALSE(m_level->IsWin());
    // No frame has run since the push, so the player never got to the wall and no true comes
    // first.
    EXPECT_EQ(m_nearWall, std::vector<bool>{false});
    EXPECT_FALSE(m_data.GetGameData()->IsFinalFailed);
}

TEST_F(BonusLevelTest, TheGiftIsASkinWithWeaponsTheUserHasNotGotNorInTheShopsOrder) {
    auto skin = [](const std::string& id, bool weapons) {
        auto config = std::make_shared<PersonSkinShopItemConfig>();
        config->Id = id;
        if (weapons) {
            // A single blank set is enough for the skin to count as one with weapons.
            config->SetWeaponConfigs({std::make_shared<WeaponSetShopItemConfig>()});
        }
        return config;
    };
    auto resources = std::make_shared<framework::RewardsResources>();
    framework::RewardsResourcesGroup group;
    // Each entry meets one rule: "bare" has no weapons, "ordered" is named in the shop's order,
    // and "free" passes both.
    for (const auto& config : {skin("bare", false), skin("ordered", true), skin("free", true)}) {
        group.m_rewardResourcesDatas.push_back({config, {}, {}});
    }
    resources->RewardsResourcesGroups().push_back(group);
    m_rewards->AddRewardsResources("Gifts", resources);
    // Filled in before the start, so the exclusion is in place whenever the level looks for a
    // gift.
    Data().ShopItemsOrderPersonSkins = {"ordered"};
    Start();
    const auto gift = m_level->LoadSkinConfig();
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->Id, "free");
}

TEST(BonusLevelConfigTest, AKickDistanceBelowTheStopDistanceIsLoggedAndRaisedToIt) {
    engine::Log::SetConsoleEnabled(false);
    engine::testing::ContentFixture content;
    content.Catalog({engine::testing::ContentFixture::Entry("Configs/Bonus", "Config", "bonus.json")});
    // 0.25 is a squared distance, half a unit. It lies below the smallest accepted value of 1 and
    // comes out as 1.
    content.WriteJson("bonus.json",
                      {{"type", "BonusLevelConfig"}, {"fields", {{"m_sqrDistanceToFinalAnimation", 0.25}}}});
    // Created before the load, so that it catches the error logged while the config is read.
    engine::LogCapture capture;
    engine::AssetDatabase database(content.Dir());
    auto load = database.LoadAssetAsync<BonusLevelConfig>("Configs/Bonus");
    // The load is asynchronous; its result is read only after this poll.
    database.Poll();
    ASSERT_NE(load.Result(), nullptr);
    EXPECT_FLOAT_EQ(load.Result()->SqrDistanceToFinalAnimation(), 1.0f);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "m_sqrDistanceToFinalAnimation"));
}

} // namespace
} // namespace game
