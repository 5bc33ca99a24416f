/*
 * Runs a whole fight sub-level, from the walk into place through the posing and the run to the
 * strike, and checks who wins and what is reported. The fixture's constructor prepares the player
 * and the content, and Build adds the level, its points, the cameras and the enemies. A test then
 * steers the fight from outside, through the state proxy and signals on the bus, while Seconds
 * advances frames and notes the camera states. The recording level takes the place of a concrete
 * ending and keeps the arguments of each result. The order is Build, EnterSubLevelStart, a wait
 * for the poses, Push, then Kill or the end of the run.
 */
#include "tests/game/characters/persons/PersonFixture.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/TypeRegistry.h"
#include "engine/time/Time.h"
#include "game/cameras/CameraStatesManager.h"
#include "game/characters/Enemy.h"
#include "game/characters/PersonConfig.h"
#include "game/characters/PersonMovement.h"
#include "game/characters/Player.h"
#include "game/characters/body/PersonMesh.h"
#include "game/characters/ik/IKController.h"
#include "game/levels/FightLevelInfo.h"
#include "game/loop/ILevelResult.h"
#include "game/loop/MoneyProfitData.h"
#include "game/loop/ResultTitleWidgetData.h"
#include "game/loop/SessionArgs.h"
#include "game/loop/StateManagerProxy.h"
#include "game/loop/SubLevelStartState.h"
#include "tests/support/game/CountingLevelResult.h"

#include <algorithm>

namespace {

using namespace game;

/// The plain end of a fight, as a concrete level without a final stage decides it: the outcome once, the
/// winners in their winner state; every call is recorded.
class RecordingFightLevel : public FightLevelInfo {
public:
    // The arguments of one call, kept as they came. The persons are plain pointers to components
    // in the scene, valid while these live.
    struct Result {
        bool isWin;
        float delay1;
        float delay2;
        std::vector<PersonBase*> persons;
    };
    std::vector<Result> results;

protected:
    void ShowLevelResult(bool isWin, float delay1, float delay2,
                         const std::vector<PersonBase*>& persons) override {
        // Recorded before the check for an earlier result, so a repeated call would show up as a
        // second entry. This is what gives the tests' check for exactly one entry its meaning.
        results.push_back({isWin, delay1, delay2, persons});
        if (m_hasResult) {
            return;
        }
        m_hasResult = true;
        SetIsFightState(false);
        m_isGameState.SetValue(isWin ? GameState::win : GameState::loss);
        for (PersonBase* person : persons) {
            person->SwitchToWinnerState(true);
        }
    }
};

// Runs before the tests start, so that AddComponent meets a registered type.
const auto kRecordingType =
    engine::TypeRegistration<RecordingFightLevel>("RecordingFightLevel").Base<FightLevelInfo>();

/// A fight sub-level built as its template would be: a spawn point at x -4, the player's end point at 6,
/// the enemies (facing the player) in a row from x 2, their end point at -6, and the camera-state graph.
class FightLevelTest : public persontest::PersonFixture {
protected:
    FightLevelTest() {
        m_bus->DeclareSignal<PushSignal>().WithId(GameSignals::OnPush).OptionalSubscriber();
        m_bus->DeclareSignal<ReviewSignal>().WithId(GameSignals::OnReview).OptionalSubscriber();
        m_bus->DeclareSignal<SessionArgsSignal>().OptionalSubscriber();
        engine::GameObject* playerObject = engine::GameObject::Create("Player");
        // The object stays inactive until its references are set and its dependencies injected;
        // activated earlier, its components would start without their movement, body parent or
        // configuration.
        playerObject->SetActive(false);
        auto* movement = playerObject->AddComponent<PersonMovement>();
        player = playerObject->AddComponent<Player>();
        player->m_movement = movement;
        engine::GameObject* bodyParent = engine::GameObject::Create("Body");
        bodyParent->GetTransform().SetParent(&playerObject->GetTransform(), false);
        player->m_personMeshParentTransform = &bodyParent->GetTransform();
        // A pointer without ownership: the game object owns the player, and the container must not
        // destroy it.
        m_container->Bind<Player>().FromInstance(std::shared_ptr<Player>(std::shared_ptr<Player>(), player));
        m_container->Bind<ILevelResult>().FromInstance(std::make_shared<testsupport::CountingLevelResult>());
        m_container->BindInterfacesAndSelfTo<StateManagerProxy>().AsSingle();
        // The files are written first, because OpenContent lists them as entries of the content it
        // opens.
        m_content.WriteJson("config.json", persontest::GameContent("configs/game/PersonConfig.json"));
        m_content.WriteJson("cameras.json", persontest::GameContent("animators/CameraStates.json"));
        OpenContent(StripMesh(40, true),
                    {engine::testing::ContentFixture::Entry("Configs/PersonConfig", "Config", "config.json"),
                     engine::testing::ContentFixture::Entry("Animators/CameraStates", "AnimatorController",
                                                            "cameras.json")});
        const auto config = m_assets->LoadAssetAsync<PersonConfig>("Configs/PersonConfig");
        const auto graph = m_assets->LoadAssetAsync<engine::AnimatorController>("Animators/CameraStates");
        // One poll completes both loads requested above.
        m_assets->Poll();
        m_personConfig = config.Result();
        m_graph = graph.Result();
        // Fatal assertions cannot be used in a constructor, so a missing asset is noted here and
        // the set-up goes on.
        EXPECT_NE(m_personConfig, nullptr);
        EXPECT_NE(m_graph, nullptr);
        // The proxy is bound as a single instance, so entering a state on this one reaches the
        // level that resolves it too.
        proxy = m_container->TryResolve<StateManagerProxy>();
        // Bound after installing: the level resolves it when it is injected.
        m_container->Bind<PersonConfig>().FromInstance(m_personConfig);
        player->m_playerConfigReference = engine::AssetReference("Configs/PersonConfig", m_assets);
        player->InjectDependencies(*m_container);
        playerObject->SetActive(true);
        const auto body = m_assets->LoadAssetAsync<engine::ObjectTemplate>("Bodies/Test");
        m_assets->Poll();
        player->SetPersonMeshPrefab(body.Result());
        // The persons' movement settings arrive with the next poll.
        Frames(1);
    }

    /// The level with the enemies at these distances behind the first one.
    void Build(const std::vector<float>& enemyOffsets) {
        engine::GameObject* root = engine::GameObject::Create("Fight");
        level = root->AddComponent<RecordingFightLevel>();
        level->m_playerSpawnPoint = Point(root, "Spawn", {-4.0f, 0.0f, 0.0f});
        level->m_playerEndPoint = Point(root, "PlayerEnd", {6.0f, 0.0f, 0.0f});
        level->m_enemyEndPoint = Point(root, "EnemyEnd", {-6.0f, 0.0f, 0.0f});
        level->m_personMenuPosition = {0.0f, 0.0f, 1.0f};
        level->m_personRepositionSpeed = 4.0f;
        engine::GameObject* cameras = engine::GameObject::Create("Cameras");
        cameras->GetTransform().SetParent(&root->GetTransform(), false);
        cameraAnimator = cameras->AddComponent<engine::Animator>();
        cameraAnimator->SetController(m_graph);
        auto* manager = cameras->AddComponent<CameraStatesManager>();
        manager->m_cameraStatesAnimator = cameraAnimator;
        level->m_cameraStatesManager = manager;
        engine::GameObject* row = engine::GameObject::Create("Enemies");
        row->GetTransform().SetParent(&root->GetTransform(), false);
        // Turning the forward axis +z by -90 degrees about y gives -x. That is the direction from
        // the row at x 2 to the player at x -4.
        row->GetTransform().SetPositionAndRotation({2.0f, 0.0f, 0.0f},
                                                   glm::angleAxis(glm::radians(-90.0f), glm::vec3(0, 1, 0)));
        for (const float offset : enemyOffsets) {
            // Offsets are added to the row's x: {0, 1.5} puts the enemies at 2 and 3.5. The vector
            // keeps this order, so index 0 is the one nearest to the player.
            enemies.push_back(AddEnemy(row, {2.0f + offset, 0.0f, 0.0f}));
        }
        // Injection comes before Initialize, and both come after the points, cameras and enemies
        // are in place for the level to find.
        level->InjectDependencies(*m_container);
        level->Initialize(nullptr);
    }

    // Builds an enemy under the row and returns it without adding it to enemies; Build does that
    // itself. A test can therefore also create a person who takes no part in the fight.
    Enemy* AddEnemy(engine::GameObject* row, const glm::vec3& at) {
        engine::GameObject* object = engine::GameObject::Create("Enemy");
        object->SetActive(false);
        // Parenting with false lets the enemy take on the row's rotation, which turns it towards
        // the player. Its position is set afterwards in world space.
        object->GetTransform().SetParent(&row->GetTransform(), false);
        object->GetTransform().SetPosition(at);
        auto* movement = object->AddComponent<PersonMovement>();
        auto* enemy = object->AddComponent<Enemy>();
        enemy->m_movement = movement;
        enemy->m_isMove = false;
        enemy->m_playerConfigReference = engine::AssetReference("Configs/PersonConfig", m_assets);
        enemy->InjectDependencies(*m_container);
        engine::GameObject* body = SpawnBody(at);
        body->GetTransform().SetParent(&object->GetTransform(), true);
        enemy->m_personMesh = body->GetComponent<PersonMesh>();
        // Activated last, once the movement, the configuration and the body are all connected.
        object->SetActive(true);
        return enemy;
    }

    // Places a named child of the level at a world position and returns a handle to its transform.
    static engine::Handle<engine::Transform> Point(engine::GameObject* root, const char* name, glm::vec3 at) {
        engine::GameObject* point = engine::GameObject::Create(name);
        point->GetTransform().SetParent(&root->GetTransform(), false);
        point->GetTransform().SetPosition(at);
        return &point->GetTransform();
    }

    /// Runs frames, noting each camera state the graph enters.
    void Seconds(float seconds) {
        // Adding 0.5 rounds to the nearest frame. 1 / 60 of a second times 60 may come out just
        // under 1, which plain truncation would turn into no frame at all. The count is in frames,
        // so slow motion does not change it.
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            const std::string state = cameraAnimator->GetCurrentStateInfo(0).name;
            // A state is noted when it differs from the last one, so thirty frames in Menu leave a
            // single entry. States are sampled here alone: a change shows up in the list after the
            // next call of Seconds.
            if (cameraStates.empty() || cameraStates.back() != state) {
                cameraStates.push_back(state);
            }
        }
    }

    void EnterSubLevelStart() { proxy->OnStateEnter(subLevelStart); }
    void Push() { m_bus->Fire<PushSignal>(GameSignals::OnPush, 0); }
    // Announces a death on the bus and does nothing to the person itself, so what follows is the
    // level's own reaction.
    void Kill(PersonBase* person) { m_bus->Fire<PersonKilledSignal>(GameSignals::PersonKilled, person); }
    float PlayerX() const { return player->GetTransform().Position().x; }
    // How far the person has moved into its pose, from 0 for not at all to 1 for fully.
    static float Weight(const PersonBase& person) { return person.PersonMesh()->Controller()->IKWeight(); }
    engine::Time& Time() { return m_engine.GetTime(); }

    Player* player = nullptr;
    RecordingFightLevel* level = nullptr;
    std::vector<Enemy*> enemies;
    engine::Animator* cameraAnimator = nullptr;
    std::vector<std::string> cameraStates;
    std::shared_ptr<StateManagerProxy> proxy;
    SubLevelStartState subLevelStart;
    std::shared_ptr<PersonConfig> m_personConfig;
    std::shared_ptr<const engine::AnimatorController> m_graph;
};

// Follows one won fight from the home layout to the reported coins. Times add up from the moment
// the sub-level starts, and each check depends on the frames run before it.
TEST_F(FightLevelTest, TwoEnemiesPoseOneAfterTheOtherThenTheRunSlowsIntoTheStrikeAndTheLastKillWins) {
    Build({0.0f, 1.5f});
    // The spawn point (-4, 0, 0) plus the menu offset (0, 0, 1) gives (-4, 0, 1).
    EXPECT_NEAR(glm::distance(player->GetTransform().Position(), glm::vec3(-4.0f, 0.0f, 1.0f)), 0.0f, 1e-4f)
        << "the home layout";
    EXPECT_FLOAT_EQ(enemies[1]->Movement()->MoveOxOffset(), 1.5f);
    ASSERT_EQ(level->FollowSecondCameraTransforms().size(), 2u);
    Seconds(0.5f);
    EXPECT_EQ(cameraStates, std::vector<std::string>{"Menu"}) << "nothing moves before the sub-level starts";

    EnterSubLevelStart();
    Seconds(1.0f);
    EXPECT_FALSE(level->IsTargetPos()) << "the walk ends with the first to arrive";
    EXPECT_NEAR(PlayerX(), -4.0f, 0.35f);
    EXPECT_NEAR(enemies[1]->GetTransform().Position().x, 3.5f, 0.35f) << "the row keeps its spacing";
    EXPECT_EQ(level->SelectViewEnemyIndex().Value(), 0);

    // The first pose ramps in after its 1 s delay over the config's 2 s; the second follows 1 s later.
    Seconds(1.0f);
    // Two seconds have passed since the start. After the delay of 1 s, one of the two seconds of
    // the ramp is over: 1 / 2 = 0.5.
    EXPECT_NEAR(Weight(*enemies[0]), 0.5f, 0.06f);
    EXPECT_EQ(Weight(*enemies[1]), 0.0f);
    // Now at 3.2 s. The first ramp ran from 1 s to 3 s, so it is complete and the view has moved
    // on to the second enemy.
    Seconds(1.2f);
    EXPECT_EQ(level->SelectViewEnemyIndex().Value(), 1);
    EXPECT_EQ(Weight(*enemies[0]), 1.0f);
    // At 4.2 s the second enemy's own delay, counted from about 3 s, has just run out, so its
    // weight has hardly left 0.
    Seconds(1.0f);
    EXPECT_LT(Weight(*enemies[1]), 0.1f);
    Seconds(2.2f);
    EXPECT_EQ(Weight(*enemies[1]), 1.0f);
    EXPECT_EQ(Weight(*player), 1.0f) << "the player's pose is full at once";
    EXPECT_EQ(cameraStates, (std::vector<std::string>{"Menu", "EnemyPose", "UserPose"}));

    // Taken before the run, while time still passes at its normal rate. The later checks compare
    // against it, and the last one expects exactly this value back.
    const float baseStep = Time().FixedDeltaTime();
    Push();
    Seconds(0.2f);
    EXPECT_GT(PlayerX(), -4.0f) << "the run has begun";
    EXPECT_FALSE(level->IsFightState()) << "still farther than the strike distance";
    Seconds(1.0f);
    ASSERT_TRUE(level->IsFightState()) << "within the strike distance";
    EXPECT_LT(Time().TimeScale(), 1.0f);
    EXPECT_NEAR(Time().FixedDeltaTime(), baseStep * Time().TimeScale(), 1e-6f)
        << "the step follows the scale";
    // The slowdown is gradual: below 1 when the strike begins, and settled at 0.3 a second later.
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(Time().TimeScale(), 0.3f);

    // Created after Initialize and outside the level's row, so it is not among the level's
    // enemies.
    Enemy* bystander = AddEnemy(engine::GameObject::Create("Bystanders"), {0.0f, 0.0f, 6.0f});
    Kill(bystander);
    EXPECT_TRUE(level->results.empty()) << "a person outside the fight decides nothing";
    Kill(enemies[0]);
    EXPECT_TRUE(level->results.empty()) << "one enemy still stands";
    EXPECT_EQ(level->ActiveEnemies().size(), 1u);
    Kill(enemies[1]);
    ASSERT_EQ(level->results.size(), 1u);
    EXPECT_TRUE(level->results[0].isWin);
    EXPECT_FLOAT_EQ(level->results[0].delay1, 1.0f);
    EXPECT_FLOAT_EQ(level->results[0].delay2, 3.0f);
    EXPECT_EQ(level->results[0].persons, std::vector<PersonBase*>{player});
    EXPECT_FALSE(level->IsFightState());
    // The win has already changed the camera, but the list learns of it when frames run again.
    Seconds(0.1f);
    EXPECT_EQ(cameraStates, (std::vector<std::string>{"Menu", "EnemyPose", "UserPose", "RunAnimation",
                                                      "RunPose", "WeaponCollision"}));

    // A later death cannot turn the win into a loss.
    Kill(player);
    EXPECT_EQ(level->results.size(), 1u);
    EXPECT_TRUE(level->IsWin());

    // Thirty collected coins and the level's 100 make 130. Reporting them empties the counter, so
    // a second report could not pay them twice.
    m_gameData->CollectedCoins = 30;
    auto session = std::make_shared<SessionArgs>();
    m_bus->Fire<SessionArgsSignal>(session);
    const auto profit = session->GetWidgetArgs<MoneyProfitData>();
    ASSERT_NE(profit, nullptr);
    EXPECT_TRUE(profit->IsWin);
    EXPECT_DOUBLE_EQ(profit->SoftMoneyProfit, 30.0 + 100.0);
    EXPECT_TRUE(session->GetWidgetArgs<ResultTitleWidgetData>()->IsWin);
    EXPECT_EQ(m_gameData->CollectedCoins, 0) << "the coins are reported once";

    // Leaving the level must restore both the time scale and the fixed step, since the slow motion
    // changed the engine's shared clock.
    level->DeInitialize();
    EXPECT_FLOAT_EQ(Time().TimeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time().FixedDeltaTime(), baseStep);
}

// Covers both ways to lose on the same level object, initialised twice.
TEST_F(FightLevelTest, ARunThatEndsWithAnEnemyStandingLosesAndThePlayersDeathLosesToTheLiving) {
    Build({0.0f});
    EnterSubLevelStart();
    // The single enemy's pose is full after about 3 s, so 4.5 s leaves room for the player's pose
    // before the push.
    Seconds(4.5f);
    Push();
    Seconds(15.0f);
    ASSERT_EQ(level->results.size(), 1u) << "the run reached its end";
    EXPECT_FALSE(level->results[0].isWin);
    EXPECT_EQ(level->results[0].persons, std::vector<PersonBase*>{enemies[0]});
    EXPECT_FLOAT_EQ(level->results[0].delay1, 0.0f);
    EXPECT_TRUE(enemies[0]->IsWinner());
    level->DeInitialize();

    // Again, but the player falls during the strike: the living enemies win.
    level->results.clear();
    cameraStates.clear();
    level->Initialize(nullptr);
    EnterSubLevelStart();
    Seconds(4.5f);
    Push();
    Seconds(1.5f);
    ASSERT_TRUE(level->IsFightState());
    Kill(player);
    ASSERT_EQ(level->results.size(), 1u);
    EXPECT_FALSE(level->results[0].isWin);
    EXPECT_EQ(level->results[0].persons, std::vector<PersonBase*>{enemies[0]});
    Seconds(0.1f);
    EXPECT_EQ(cameraStates.back(), "WeaponCollision");
}

// With no enemy to frame, the second camera follows the player's end point, and reaching that
// point is enough to win.
TEST_F(FightLevelTest, WithoutEnemiesThePlayerPosesAtOnceFramesItsEndPointAndWinsAtTheEndOfItsRun) {
    Build({});
    ASSERT_EQ(level->FollowSecondCameraTransforms().size(), 1u);
    EXPECT_EQ(level->FollowSecondCameraTransforms()[0].Get(), level->m_playerEndPoint.Get());
    EXPECT_TRUE(level->ArePersonsPlaced()) << "the home panel does not wait for enemies that are not there";
    EnterSubLevelStart();
    Seconds(0.2f);
    EXPECT_EQ(cameraStates.back(), "UserPose");
    Push();
    // The run leads from x -4 to x 6, ten units, and is over within this time.
    Seconds(12.0f);
    ASSERT_EQ(level->results.size(), 1u);
    EXPECT_TRUE(level->results[0].isWin);
    EXPECT_TRUE(level->IsWin());
}

TEST_F(FightLevelTest, ALaterSubLevelWalksAfterTheTransitionDelayAndAStartEnteredAgainDoesNotWalkTwice) {
    // Has to be set before Build, so the level starts as a later sub-level, with a transition
    // delay ahead of its walk.
    m_gameData->IsFirstSublevelRun = false;
    Build({0.0f});
    int walks = 0;
    bool walking = false;
    // Counts how often a walk begins, not how long it lasts: a frame adds 1 when IsTargetPos is
    // true now and was false the frame before. A walk of twenty frames therefore counts once, and
    // walking carries over from one call to the next.
    auto watch = [&](float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            Seconds(1.0f / 60.0f);
            walks += level->IsTargetPos() && !walking ? 1 : 0;
            walking = level->IsTargetPos();
        }
    };
    EnterSubLevelStart();
    watch(1.0f);
    EXPECT_EQ(cameraStates.back(), "Menu") << "the config's 2 s transition";
    EXPECT_EQ(walks, 0);
    // Entered again one second into the delay of 2 s. At 2.2 s the camera has moved on, which
    // shows that the first delay went on running; had it been restarted, the camera would stay in
    // Menu until 3 s.
    EnterSubLevelStart();
    watch(1.2f);
    EXPECT_EQ(cameraStates.back(), "EnemyPose");
    watch(3.0f);
    EXPECT_EQ(walks, 1);
}

} // namespace
