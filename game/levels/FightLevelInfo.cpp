/*
 * Runs a fight level from placing the persons to reporting who won. PreInitialize measures the
 * platform and the enemies' spacing, Initialize puts everyone at the menu position, and the start
 * of the sub-level walks them to their places while enemies and then the player take their poses.
 * OnPush fades the poses out and starts the run, OnRunUpdate begins the slow-motion strike near
 * the target, and OnPersonKilled or OnRunComplete decides the result. The full enemy list keeps
 * the original line-up, while the active list shrinks with each death. Waiting steps hold handles
 * or are cancelled in DeInitialize.
 */
#include "game/levels/FightLevelInfo.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/routines/RoutineWait.h"
#include "engine/scene/FieldRegistration.h"
#include "framework/gamedata/GameDataModel.h"
#include "game/cameras/CamerasManager.h"
#include "game/cameras/DamagingObjectsSilhouetteBounds.h"
#include "game/cameras/SilhouetteCamerasManager.h"
#include "game/characters/Enemy.h"
#include "game/characters/PersonConfig.h"
#include "game/characters/PersonMovement.h"
#include "game/characters/Player.h"
#include "game/characters/body/PersonMesh.h"
#include "game/characters/handles/DummyManager.h"
#include "game/characters/ik/IKController.h"
#include "game/combat/BaseHandItem.h"
#include "game/combat/ShootWeaponController.h"
#include "game/combat/ThrownWeaponController.h"
#include "game/loop/CustomLevelCompleteState.h"
#include "game/loop/CustomMenuState.h"
#include "game/loop/GameConfig.h"
#include "game/loop/IGameState.h"
#include "game/loop/MenuPanelData.h"
#include "game/loop/MoneyProfitData.h"
#include "game/loop/SessionArgs.h"
#include "game/loop/StateCallback.h"
#include "game/loop/StateManagerProxy.h"
#include "game/loop/SubLevelStartState.h"
#include "game/ui/GamePanel.h"
#include "game/ui/PanelIds.h"
#include "ui/manager/UIManager.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace game {
namespace {

const auto kType = engine::TypeRegistration<FightLevelInfo>("FightLevelInfo")
                       .Base<AbstractCustomLevelInfo>()
                       .Interface<IFightLevel>();
// The strings are the names under which scene data supplies these members, so they have to stay in
// step with that data rather than with the code.
const auto kFields = engine::FieldRegistration<FightLevelInfo>("FightLevelInfo")
                         .Field("m_personMenuPosition", &FightLevelInfo::m_personMenuPosition)
                         .Field("m_personRepositionSpeed", &FightLevelInfo::m_personRepositionSpeed)
                         .Field("m_enemyEndPoint", &FightLevelInfo::m_enemyEndPoint)
                         .Field("m_playerPlatform", &FightLevelInfo::m_playerPlatform)
                         .Field("m_enemyPlatform", &FightLevelInfo::m_enemyPlatform)
                         .Field("m_platformAngle", &FightLevelInfo::m_platformAngle)
                         .Field("m_platformStayPointDirection", &FightLevelInfo::m_platformStayPointDirection)
                         .Field("m_levelWeaponSetItems", &FightLevelInfo::m_levelWeaponSetItems);

const glm::vec3 kUp(0.0f, 1.0f, 0.0f);
const glm::vec3 kBack(0.0f, 0.0f, -1.0f);
constexpr float kEnemyPoseDelay = 1.0f;

float SquaredDistance(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 d = a - b;
    return glm::dot(d, d);
}

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// A person without a body or controller counts as not posed, and OnRunUpdate then treats it like a
// running one.
bool IsIK(const PersonBase& person) {
    const PersonMesh* body = person.PersonMesh();
    const IKController* controller = body != nullptr ? body->Controller() : nullptr;
    return controller != nullptr && controller->IsIK();
}

IKController* IkOf(const PersonBase& person) {
    const PersonMesh* body = person.PersonMesh();
    return body != nullptr ? body->Controller() : nullptr;
}

/// The run stops where the person stands; the pose takes over.
void StopRunning(PersonBase& person) {
    if (PersonMovement* movement = person.Movement()) {
        movement->StopMoving();
    }
    person.StopMoveAnimation();
}

} // namespace

void FightLevelInfo::InjectDependencies(engine::DiContainer& container) {
    AbstractCustomLevelInfo::InjectDependencies(container);
    // These lookups may yield null, so users of the three members test them first.
    MetaGameState = container.TryResolve<IGameState>();
    StateManagerProxy = container.TryResolve<game::StateManagerProxy>();
    m_camerasManager = container.TryResolve<game::CamerasManager>();
}

// Searches the children on first use and keeps the result; while nothing has been found, each call
// searches again. The first successful search also makes the active copy.
const std::vector<engine::Handle<Enemy>>& FightLevelInfo::Enemies() {
    if (m_enemies.empty()) {
        // The level may still be inactive while it initialises.
        for (Enemy* enemy : GetGameObject().GetComponentsInChildren<Enemy>(true)) {
            m_enemies.emplace_back(enemy);
        }
    }
    // The flag makes the copy a one-time step. Testing for an empty active list instead would
    // bring killed enemies back once the last one had fallen.
    if (!m_activeEnemiesMade && !m_enemies.empty()) {
        m_activeEnemies = m_enemies;
        m_activeEnemiesMade = true;
    }
    return m_enemies;
}

const std::vector<engine::Handle<Enemy>>& FightLevelInfo::ActiveEnemies() {
    // Called for its side effect: it builds the active list if that has not happened yet.
    Enemies();
    return m_activeEnemies;
}

bool FightLevelInfo::ArePersonsPlaced() const {
    // A level without enemies counts as placed, so the home panel never waits for none.
    return m_enemies.empty() || static_cast<bool>(m_enemies.front());
}

GamePanel* FightLevelInfo::HudPanel() const {
    return UIManager != nullptr ? UIManager->TryGetPanel<GamePanel>(PanelIds::GamePanel) : nullptr;
}

// Expects a person that is not null. A handle whose enemy is gone yields null and would match it,
// which is why OnPersonKilled tests for null beforehand.
bool FightLevelInfo::IsEnemy(const PersonBase* person) const {
    return std::any_of(m_enemies.begin(), m_enemies.end(),
                       [person](const engine::Handle<Enemy>& enemy) { return enemy.Get() == person; });
}

// Has to run before Initialize, which places the enemies by the offsets stored here. It also
// raises the end points to the platform's surface and gathers what the second camera follows.
void FightLevelInfo::PreInitialize() {
    Player* player = GetPlayer();
    const glm::vec3 spawn = m_playerSpawnPoint ? m_playerSpawnPoint->Position() : glm::vec3(0.0f);
    // A quarter turn about the up axis takes +Z to +X, the axis along which the enemies' spacing
    // is measured below.
    const glm::quat rotation = glm::angleAxis(glm::radians(90.0f), kUp);
    float height = 0.0f;
    float angle = 0.0f;
    if (const engine::Transform* platform = m_playerPlatform.Get()) {
        angle = platform->EulerAngles().z;
        // The rise of the slope at the spawn point plus half the platform's thickness. With x =
        // -4, a tilt of 10 degrees and a thickness of 1 this is 4 * 0.176 + 0.5, about 1.21. The
        // absolute value makes the direction of the tilt irrelevant.
        height = std::fabs(spawn.x * std::tan(glm::radians(angle))) + 0.5f * platform->LocalScale().y;
        for (engine::Transform* end : {m_playerEndPoint.Get(), m_enemyEndPoint.Get()}) {
            if (end != nullptr) {
                end->SetPosition(end->Position() + kUp * height);
            }
        }
    }
    if (game::PersonConfig* config = GetPersonConfig()) {
        // Written even when both are 0, so that a level without a platform does not keep an
        // earlier tilt. The angle later decides whether the winners jump before the result.
        config->SetUpOffset(height);
        config->SetAngle(angle);
    }
    if (player != nullptr) {
        player->GetTransform().SetPositionAndRotation(spawn, rotation);
    }
    m_followSecondCameraTransforms.clear();
    const auto& enemies = Enemies();
    if (enemies.empty()) {
        // With no enemy to follow, the camera gets the player's end point.
        m_followSecondCameraTransforms.emplace_back(m_playerEndPoint.Get());
        return;
    }
    const float firstX = enemies.front() ? enemies.front()->GetTransform().Position().x : 0.0f;
    for (const auto& enemy : enemies) {
        if (!enemy) {
            continue;
        }
        enemy->Init(m_enemyEndPoint.Get());
        if (PersonMovement* movement = enemy->Movement()) {
            // The spacing is measured from the first enemy: at x = 10, 11.5 and 13 the offsets are
            // 0, 1.5 and 3. Placement, walking and the winners' jump reuse it.
            movement->m_moveOxOffset = enemy->GetTransform().Position().x - firstX;
        }
        m_followSecondCameraTransforms.emplace_back(&enemy->GetTransform());
    }
}

// Puts the persons at their waiting places, hands the enemies to the silhouette cameras and then
// waits for the sub-level to start. The walk to the fighting positions belongs to
// StartRersonsReposition.
void FightLevelInfo::Initialize(std::shared_ptr<LevelConfig> config) {
    m_isRunPose = false;
    m_isFightState = false;
    AbstractCustomLevelInfo::Initialize(std::move(config));
    CheckMainMenu();
    if (GameDataModel != nullptr) {
        GameDataModel->IsFinalFailed = false;
    }
    m_isTargetPos = false;
    Player* player = GetPlayer();
    const auto& enemies = Enemies();
    if (HasPlatforms()) {
        PlaceOnPlatform(*m_playerPlatform, m_playerEndPoint.Get());
        PlaceOnPlatform(*m_enemyPlatform, m_enemyEndPoint.Get());
    } else {
        // The same menu position is used in two spaces: for the player it is converted from the
        // spawn point's space to the world, for the enemies it is a position local to their
        // parent.
        m_targetPlayerMenuPosition = m_playerSpawnPoint
                                         ? m_playerSpawnPoint->TransformPoint(m_personMenuPosition)
                                         : m_personMenuPosition;
        if (player != nullptr) {
            player->GetTransform().SetPosition(m_targetPlayerMenuPosition);
        }
        m_targetEnemyMenuLocalPosition = m_personMenuPosition;
        for (const auto& enemy : enemies) {
            if (enemy) {
                const float offset = enemy->Movement() != nullptr ? enemy->Movement()->m_moveOxOffset : 0.0f;
                // Local -Z carries the spacing, so an enemy with an offset of 1.5 stands 1.5 units
                // behind the first one.
                enemy->GetTransform().SetLocalPosition(m_targetEnemyMenuLocalPosition + kBack * offset);
            }
        }
    }
    if (!enemies.empty() && m_camerasManager != nullptr) {
        if (SilhouetteCamerasManager* silhouettes = m_camerasManager->SilhouetteCamerasManager()) {
            std::vector<SilhouetteEnemy> previews;
            for (const auto& enemy : enemies) {
                if (enemy) {
                    previews.push_back({&enemy->GetTransform(), enemy->ShowOnPreview()});
                }
            }
            silhouettes->SetupEnemies(previews);
        }
    }
    // Set before the state check, because OnSubLevelStart ignores a state entry that comes while
    // this is false.
    m_isInited = true;
    CheckCurrentAnimatorState();
    if (GameDataModel != nullptr) {
        GameDataModel->Data().ExceptionInRandomItemId.clear();
    }
    PrepareHandItems();
}

// Injects the level's loose hand items and moves them to the damaging layer, then gives the
// silhouette bounds to the cameras.
void FightLevelInfo::PrepareHandItems() {
    const std::shared_ptr<engine::DiContainer> container = DiContainer.lock();
    const int damaging = engine::Layers::NameToLayer("DamagingObject");
    for (BaseHandItem* item : GetGameObject().GetComponentsInChildren<BaseHandItem>(true)) {
        // An item sitting on a person's own object is passed over; the recursive layer change
        // would otherwise take that person's whole hierarchy along.
        if (item->GetGameObject().GetComponent<PersonBase>() != nullptr) {
            continue;
        }
        if (container != nullptr) {
            container->Inject(*item);
        }
        // A negative number means the project has no such layer, and the items keep theirs.
        if (damaging >= 0) {
            item->GetGameObject().SetLayerRecursively(damaging);
        }
    }
    m_damagingObjectsSilhouetteBounds =
        GetGameObject().GetComponentsInChildren<DamagingObjectsSilhouetteBounds>(true);
    if (m_damagingObjectsSilhouetteBounds.empty()) {
        return;
    }
    if (m_camerasManager != nullptr && m_camerasManager->SilhouetteCamerasManager() != nullptr) {
        m_camerasManager->SilhouetteCamerasManager()->SetupDamagingObjects(m_damagingObjectsSilhouetteBounds);
    }
    const int ignoreRaycast = engine::Layers::NameToLayer("Ignore Raycast");
    // Runs after the loop over the items, so bounds that lie beneath an item end on the ignored
    // layer and not on the damaging one.
    for (DamagingObjectsSilhouetteBounds* bounds : m_damagingObjectsSilhouetteBounds) {
        if (ignoreRaycast >= 0) {
            bounds->GetGameObject().SetLayerRecursively(ignoreRaycast);
        }
    }
}

// The platform's first child marks where to stand; a platform without children moves nobody. The
// line from the platform to the end point gives the direction in which the enemies are spaced.
void FightLevelInfo::PlaceOnPlatform(engine::Transform& platform, const engine::Transform* endPoint) {
    if (platform.ChildCount() == 0) {
        return;
    }
    const engine::Transform* stay = platform.GetChild(0);
    glm::vec3 direction =
        (endPoint != nullptr ? endPoint->Position() : stay->Position()) - platform.Position();
    // Normalising a vector of almost no length would divide by zero. Left as it is, it adds
    // practically nothing to the positions.
    if (glm::dot(direction, direction) > 1e-12f) {
        direction = glm::normalize(direction);
    }
    // The address tells which platform this is. The player needs no spacing and is done here.
    if (&platform == m_playerPlatform.Get()) {
        if (Player* player = GetPlayer()) {
            player->GetTransform().SetPosition(stay->Position());
        }
        return;
    }
    for (const auto& enemy : Enemies()) {
        if (enemy) {
            const float offset = enemy->Movement() != nullptr ? enemy->Movement()->m_moveOxOffset : 0.0f;
            // Subtracting puts later enemies farther from the end point: with a direction of (-1,
            // 0, 0) and an offset of 1.5, the enemy stands at x + 1.5.
            enemy->GetTransform().SetPosition(stay->Position() - direction * offset);
        }
    }
}

// Covers both orders of events: if the sub-level has already started the walk is prepared now,
// otherwise the level subscribes once and waits for that state.
void FightLevelInfo::CheckCurrentAnimatorState() {
    if (MetaGameState != nullptr &&
        dynamic_cast<SubLevelStartState*>(MetaGameState->CurrentState()) != nullptr) {
        CheckPrevSublevelIndex();
        return;
    }
    if (StateManagerProxy != nullptr && !m_subLevelStartSubscribed) {
        StateManagerProxy->StateEnterSubscribers().Subscribe<SubLevelStartState>(
            StateCallback(this, &FightLevelInfo::OnSubLevelStart));
        m_subLevelStartSubscribed = true;
    }
}

// Works once per subscription. The callback is rebuilt from the same object and method because
// that pair is what identifies the entry to remove.
void FightLevelInfo::OnSubLevelStart(BaseGameState&) {
    if (StateManagerProxy != nullptr && m_subLevelStartSubscribed) {
        StateManagerProxy->StateEnterSubscribers().Unsubscribe<SubLevelStartState>(
            StateCallback(this, &FightLevelInfo::OnSubLevelStart));
        m_subLevelStartSubscribed = false;
    }
    // A delayed walk that is already scheduled is left to run instead of being prepared a second
    // time.
    if (m_isInited && !m_transitionSublevelsDurationRoutine.IsRunning()) {
        CheckPrevSublevelIndex();
    }
}

void FightLevelInfo::CheckPrevSublevelIndex() {
    engine::Engine* running = engine::Engine::Current();
    if (running == nullptr) {
        return;
    }
    // Not a routine of the level: it waits while the level's object is still inactive.
    m_waitUntilActive.Stop();
    // The previous wait is stopped first, so two of them cannot both start the walk.
    m_waitUntilActive = running->Routines().Start(WaitUntilActive(engine::Handle<FightLevelInfo>(this)));
}

// Works through a handle because the engine, not the level, runs it: the level may be destroyed
// during the wait, and the handle is tested again after every frame.
engine::Routine FightLevelInfo::WaitUntilActive(engine::Handle<FightLevelInfo> self) {
    while (self && !self->GetGameObject().ActiveInHierarchy()) {
        co_await engine::NextFrame();
    }
    if (!self) {
        co_return;
    }
    // The first sub-level of a run walks at once; later ones wait until the transition between
    // sub-levels has had its time. Missing game data counts as a first run.
    const bool first = self->GameDataModel == nullptr || self->GameDataModel->IsFirstSublevelRun;
    if (first) {
        self->StartRersonsReposition();
    } else {
        const float delay =
            self->m_gameConfig != nullptr ? self->m_gameConfig->TransitionSublevelsDuration() : 0.0f;
        self->m_transitionSublevelsDurationRoutine = self->Invoke(
            [self] {
                if (self) {
                    // Cleared before the walk begins, so the stored handle no longer stands for a
                    // pending delay.
                    self->m_transitionSublevelsDurationRoutine = {};
                    self->StartRersonsReposition();
                }
            },
            delay);
    }
    if (self->GameDataModel != nullptr) {
        // Cleared on both paths, which sends the next sub-level down the delayed one.
        self->GameDataModel->IsFirstSublevelRun = false;
    }
}

// Swaps the menu positions for the fighting ones and lets Update move the persons there. The poses
// start at the same moment and do not wait for the walk to end.
void FightLevelInfo::StartRersonsReposition() {
    m_targetPlayerMenuPosition = m_playerSpawnPoint ? m_playerSpawnPoint->Position() : glm::vec3(0.0f);
    m_targetEnemyMenuLocalPosition = glm::vec3(0.0f);
    m_isTargetPos = true;
    if (!Enemies().empty()) {
        SwitchToEnemyPoseState();
    } else {
        SwitchToPlayerPoseState();
    }
}

void FightLevelInfo::Update() {
    if (!m_isTargetPos) {
        return;
    }
    engine::Engine* running = engine::Engine::Current();
    UpdateReposition(running != nullptr ? running->GetTime().DeltaTime() : 0.0f);
}

void FightLevelInfo::UpdateReposition(float deltaTime) {
    // The step is a share of the distance left, so the walk slows as it nears the target: 0.02 s
    // at a speed of 5 covers 10 percent of it. The clamp keeps a long frame, say 0.5 s giving 2.5,
    // from overshooting.
    const float step = Clamp01(deltaTime * m_personRepositionSpeed);
    bool arrived = false;
    Player* player = GetPlayer();
    if (player != nullptr) {
        engine::Transform& transform = player->GetTransform();
        if (SquaredDistance(transform.Position(), m_targetPlayerMenuPosition) > 0.1f) {
            transform.SetPosition(glm::mix(transform.Position(), m_targetPlayerMenuPosition, step));
        } else {
            // Within about 0.32 units the player snaps to the target, since moving by shares alone
            // would not quite reach it.
            transform.SetPosition(m_targetPlayerMenuPosition);
            arrived = true;
        }
    }
    for (const auto& enemy : Enemies()) {
        if (!enemy) {
            continue;
        }
        engine::Transform& transform = enemy->GetTransform();
        const float offset = enemy->Movement() != nullptr ? enemy->Movement()->m_moveOxOffset : 0.0f;
        const glm::vec3 target = m_targetEnemyMenuLocalPosition + kBack * offset;
        if (SquaredDistance(transform.LocalPosition(), target) > 0.05f) {
            transform.SetLocalPosition(glm::mix(transform.LocalPosition(), target, step));
        } else {
            transform.SetLocalPosition(target);
            arrived = true;
        }
        // Repeated on every frame of the walk, as the persons are still moving; the last call
        // leaves the values that belong to the final position.
        enemy->ResetJumpPoint(glm::vec3(0.0f));
    }
    if (player != nullptr) {
        player->SaveStartPosition();
        player->ResetJumpPoint(glm::vec3(0.0f));
    }
    // The walk of all ends with the frame in which the first arrives.
    if (arrived || player == nullptr) {
        m_isTargetPos = false;
    }
}

// Runs the action now if the HUD panel exists or there is no UI manager, otherwise when the panel
// is shown. Actions must therefore cope with a missing panel.
void FightLevelInfo::WhenHudShown(std::function<void()> action) {
    if (HudPanel() != nullptr || UIManager == nullptr) {
        action();
        return;
    }
    m_whenHudShown.push_back(std::move(action));
    // One listener serves the whole queue; later actions are just appended.
    if (m_hudShownListener != 0) {
        return;
    }
    m_hudShownListener = UIManager->EventPanelShow.Add([this](const std::string& panelId) {
        if (panelId != PanelIds::GamePanel) {
            return;
        }
        UIManager->EventPanelShow.Remove(m_hudShownListener);
        m_hudShownListener = 0;
        // The queue is moved out before it runs. An action that calls WhenHudShown again then
        // fills a fresh queue and does not disturb this loop.
        const std::vector<std::function<void()>> actions = std::move(m_whenHudShown);
        m_whenHudShown.clear();
        for (const auto& pending : actions) {
            pending();
        }
    });
}

void FightLevelInfo::StopHudListeners() {
    if (UIManager != nullptr && m_hudShownListener != 0) {
        UIManager->EventPanelShow.Remove(m_hudShownListener);
    }
    m_hudShownListener = 0;
    // Waiting actions hold a bare this, so they are dropped rather than left for a panel that
    // appears after the teardown.
    m_whenHudShown.clear();
    if (GamePanel* panel = HudPanel(); panel != nullptr && m_weaponSetSelectedListener != 0) {
        panel->EventWeaponSetSelected.Remove(m_weaponSetSelectedListener);
    }
    m_weaponSetSelectedListener = 0;
}

// Starts a chain that runs through callbacks: the first enemy takes its pose, OnEnemyPoseChanged
// passes on to the next, and the last one hands over to the player.
void FightLevelInfo::SwitchToEnemyPoseState() {
    SetCameraTrigger("enemy_pose");
    m_selectViewEnemyIndex.SetValue(0);
    const auto& enemies = Enemies();
    if (!enemies.empty() && enemies.front()) {
        enemies.front()->SetPose(kEnemyPoseDelay, [this] { OnEnemyPoseChanged(); });
    }
    WhenHudShown([this] {
        if (GamePanel* panel = HudPanel()) {
            panel->SetupStats();
        }
    });
}

// One link of the chain. With two enemies, the first call moves the index from 0 to 1 and poses
// the second; the next call finds no index 2 and goes on to the player.
void FightLevelInfo::OnEnemyPoseChanged() {
    const auto& enemies = Enemies();
    const int index = m_selectViewEnemyIndex.Value();
    if (index < 0 || static_cast<std::size_t>(index) >= enemies.size()) {
        return;
    }
    Enemy* current = enemies[static_cast<std::size_t>(index)].Get();
    if (const PersonMesh* body = current != nullptr ? current->PersonMesh() : nullptr) {
        for (const auto& item : body->PersonHandItems()) {
            auto* weapon = dynamic_cast<WeaponController*>(item.Get());
            // Thrown and shooting weapons have a trajectory to draw. Other items are skipped,
            // including those that are no weapon, for which the casts give null.
            if (dynamic_cast<ThrownWeaponController*>(weapon) == nullptr &&
                dynamic_cast<ShootWeaponController*>(weapon) == nullptr) {
                continue;
            }
            weapon->DrawTrajectory();
            if (m_camerasManager != nullptr && m_camerasManager->SilhouetteCamerasManager() != nullptr) {
                m_camerasManager->SilhouetteCamerasManager()->AddCameraTrajectoryLayer(index);
            }
        }
    }
    const std::size_t next = static_cast<std::size_t>(index) + 1;
    if (next < enemies.size()) {
        if (engine::Animator* animator = current != nullptr && current->PersonMesh() != nullptr
                                             ? current->PersonMesh()->Animator()
                                             : nullptr) {
            animator->SetTrigger("pose");
        }
        m_selectViewEnemyIndex.SetValue(static_cast<int>(next));
        if (Enemy* enemy = enemies[next].Get()) {
            enemy->SetPose(kEnemyPoseDelay, [this] { OnEnemyPoseChanged(); });
            return;
        }
    }
    // Reached after the last enemy, and also when the next one no longer exists.
    SwitchToPlayerPoseState();
}

void FightLevelInfo::SwitchToPlayerPoseState() {
    if (Player* player = GetPlayer()) {
        if (IKController* controller = IkOf(*player)) {
            controller->SetIKWeight(1.0f);
        }
    }
    SetCameraTrigger("user_pose");
    // The weapons widget and the start of the player's game wait for the HUD, while the IK weight
    // and the camera change at once.
    WhenHudShown([this] { SetupGamePanel(); });
}

void FightLevelInfo::SetupGamePanel() {
    if (GamePanel* panel = HudPanel()) {
        panel->ShowWeaponsWidget();
        // Keeps a repeated setup from adding a second listener for the same panel.
        if (m_weaponSetSelectedListener == 0) {
            m_weaponSetSelectedListener = panel->EventWeaponSetSelected.Add(
                [this](const std::shared_ptr<WeaponSetShopItemConfig>& config) {
                    OnWeaponSetSelected(config);
                });
        }
    }
    if (Player* player = GetPlayer()) {
        player->StartGame();
    }
}

// What was chosen does not matter here. The first selection lets the player's handles be dragged,
// and the listener is then removed so that this happens once.
void FightLevelInfo::OnWeaponSetSelected(const std::shared_ptr<WeaponSetShopItemConfig>&) {
    if (Player* player = GetPlayer()) {
        if (IKController* controller = IkOf(*player)) {
            controller->IsFollowByBone = true;
        }
    }
    if (GamePanel* panel = HudPanel(); panel != nullptr && m_weaponSetSelectedListener != 0) {
        panel->EventWeaponSetSelected.Remove(m_weaponSetSelectedListener);
    }
    m_weaponSetSelectedListener = 0;
    if (game::DummyManager* manager = GetDummyManager()) {
        manager->AddFingerEventListeners();
    }
}

void FightLevelInfo::OnPlayerInited(Player& player) {
    AbstractCustomLevelInfo::OnPlayerInited(player);
    SetupUIStats();
}

void FightLevelInfo::SetupUIStats() {
    // Does nothing while the HUD is absent; SwitchToEnemyPoseState queues the same setup for when
    // it appears.
    if (GamePanel* panel = HudPanel()) {
        panel->SetupStats();
    }
}

// Starts the run in two stages: the IK weights fade to 0, and when the player's fade ends its
// callback sets the player and the movable enemies going.
void FightLevelInfo::OnPush(int) {
    SetCameraTrigger("run_animation");
    m_isRunPose = false;
    const float distance = m_gameConfig != nullptr ? m_gameConfig->RunAnimMinDistance() : 4.0f;
    // Squared once here to match SquaredDistance: the fallback of 4 units becomes 16.
    m_strikeDistanceSquared = distance * distance;
    Player* player = GetPlayer();
    if (player == nullptr) {
        return;
    }
    if (IKController* controller = IkOf(*player)) {
        controller->IsFollowByBone = false;
    }
    // The handles can be dragged until the push.
    if (game::DummyManager* manager = GetDummyManager()) {
        manager->RemoveFingerEventListeners();
    }
    // On platform levels the run gets the platform's position as a path point; elsewhere the lists
    // stay empty.
    std::vector<glm::vec3> playerPoints;
    std::vector<glm::vec3> enemyPoints;
    if (HasPlatforms()) {
        playerPoints.push_back(m_playerPlatform->Position());
        enemyPoints.push_back(m_enemyPlatform->Position());
    }
    // A default config stands in when none was injected, so the durations and eases below need no
    // null checks.
    const std::shared_ptr<GameConfig> config = m_gameConfig ? m_gameConfig : std::make_shared<GameConfig>();
    for (const auto& enemy : ActiveEnemies()) {
        if (enemy && enemy->IsCanMove()) {
            // The enemies' fade has an empty callback because the player's one starts everybody,
            // which lets them set off together.
            enemy->ChangeIKWeight(0.0f, 0.0f, config->RunIKWeightOutDuration(), config->RunIkWeightOutEase(),
                                  {});
        }
    }
    // The fade and the run go on after this call, so the callbacks hold a handle and test it
    // before use.
    const engine::Handle<FightLevelInfo> self(this);
    player->ChangeIKWeight(0.0f, 0.0f, config->RunIKWeightOutDuration(), config->RunIkWeightOutEase(),
                           [self, playerPoints, enemyPoints] {
                               Player* runner = self ? self->GetPlayer() : nullptr;
                               if (runner == nullptr) {
                                   return;
                               }
                               runner->StartMoveAnimation();
                               runner->StartMove(
                                   [self] {
                                       if (self) {
                                           self->OnRunUpdate();
                                       }
                                   },
                                   [self] {
                                       if (self) {
                                           self->OnRunComplete();
                                       }
                                   },
                                   playerPoints);
                               // The list is read when the fade ends, not at the push, so an enemy
                               // killed in between does not start to run.
                               for (const auto& enemy : self->ActiveEnemies()) {
                                   if (enemy && enemy->IsCanMove()) {
                                       enemy->StartMoveAnimation();
                                       enemy->StartMove(
                                           {},
                                           [self, enemy] {
                                               if (self) {
                                                   self->OnEnemyRunComplete(enemy);
                                               }
                                           },
                                           enemyPoints);
                                   }
                               }
                           });
}

// Called as the player runs, and does its work once: the first time the target is near enough it
// slows time, stops the runners and prepares the strike.
void FightLevelInfo::OnRunUpdate() {
    Player* player = GetPlayer();
    if (m_isRunPose || player == nullptr) {
        return;
    }
    const auto& enemies = Enemies();
    // The first enemy is the target; without one, the player's end point is.
    const engine::Transform* target =
        !enemies.empty() && enemies.front() ? &enemies.front()->GetTransform() : m_playerEndPoint.Get();
    if (target == nullptr ||
        SquaredDistance(player->GetTransform().Position(), target->Position()) >= m_strikeDistanceSquared) {
        return;
    }
    SetCameraTrigger("run_pose");
    player->StopMoveAnimation();
    const std::shared_ptr<GameConfig> config = m_gameConfig ? m_gameConfig : std::make_shared<GameConfig>();
    SetTimeScale(config->FinishSlowMoTimeScale(), config->SlowMoInDuration(), config->SlowMoInEase());
    player->PrepareWeapons();
    // Those who strike when the player's pose is back: the player and the enemies that were still
    // posed. Runners need their own fade and strike at its end.
    std::vector<engine::Handle<PersonBase>> users{engine::Handle<PersonBase>(player)};
    for (const auto& enemy : ActiveEnemies()) {
        if (!enemy) {
            continue;
        }
        if (IsIK(*enemy)) {
            users.emplace_back(enemy.Get());
            continue;
        }
        // It was running: it stops, takes its pose again and strikes when the pose is back.
        StopRunning(*enemy);
        enemy->PrepareWeapons();
        enemy->ChangeIKWeight(1.0f, 0.0f, config->RunIKWeightInDuration(), config->RunIkWeightInEase(),
                              [enemy] {
                                  if (enemy) {
                                      enemy->UseWeapons();
                                  }
                              });
    }
    player->ChangeIKWeight(1.0f, 0.0f, config->RunIKWeightInDuration(), config->RunIkWeightInEase(), [users] {
        for (const auto& person : users) {
            if (person) {
                person->UseWeapons();
            }
        }
    });
    // Turns the next run updates into early returns, so the strike is not prepared again. OnPush
    // resets it.
    m_isRunPose = true;
    m_isFightState = true;
}

// An enemy that reaches the end of its run takes its pose again but does not strike. Winners and
// enemies already posed are left alone.
void FightLevelInfo::OnEnemyRunComplete(engine::Handle<Enemy> enemy) {
    if (!enemy || enemy->IsWinner() || IsIK(*enemy)) {
        return;
    }
    const std::shared_ptr<GameConfig> config = m_gameConfig ? m_gameConfig : std::make_shared<GameConfig>();
    StopRunning(*enemy);
    enemy->PrepareWeapons();
    enemy->ChangeIKWeight(1.0f, 0.0f, config->RunIKWeightInDuration(), config->RunIkWeightInEase(), {});
}

// Decides a run that ended without a deciding death: enemies still standing mean a loss, unless
// the player is invulnerable.
void FightLevelInfo::OnRunComplete() {
    if (m_hasResult) {
        return;
    }
    Player* player = GetPlayer();
    const bool invulnerable =
        player != nullptr && player->PersonMesh() != nullptr && player->PersonMesh()->IsInvulnerability;
    std::vector<PersonBase*> standing;
    for (const auto& enemy : ActiveEnemies()) {
        if (enemy) {
            standing.push_back(enemy.Get());
        }
    }
    if (!standing.empty() && !invulnerable) {
        for (PersonBase* enemy : standing) {
            enemy->SwitchToWinnerState(true);
        }
        // Both delays are 0 here, unlike after a kill, where the config's camera delay and dance
        // duration are passed.
        ShowLevelResult(false, 0.0f, 0.0f, standing);
        return;
    }
    SetIsWin(true);
    ShowLevelResult(true, 0.0f, 0.0f, {player});
    if (!invulnerable) {
        return;
    }
    // An invulnerable player may have passed enemies that still stand. They are disarmed and their
    // meshes released, so that the win leaves none of them on its feet.
    for (const auto& enemy : Enemies()) {
        if (PersonMesh* body = enemy ? enemy->PersonMesh() : nullptr) {
            body->DestroyWeapons();
            body->ReleaseMesh(true, false);
        }
    }
}

// Sorts out whose death it was and ends the fight when it decides something: the player's at once,
// an enemy's when no other is left.
void FightLevelInfo::OnPersonKilled(PersonBase* person) {
    if (person == nullptr) {
        return;
    }
    const bool isPlayer = person == GetPlayer();
    if (!isPlayer && !IsEnemy(person)) {
        // A bystander's death (a person of another level, a figure) decides nothing here.
        return;
    }
    if (!isPlayer) {
        auto& active = m_activeEnemies;
        // Also drops handles whose enemy is gone, since those would keep the list from becoming
        // empty. With two enemies, the first death leaves one and returns; the second empties the
        // list and wins.
        active.erase(std::remove_if(active.begin(), active.end(),
                                    [person](const engine::Handle<Enemy>& enemy) {
                                        return !enemy || enemy.Get() == person;
                                    }),
                     active.end());
        if (!active.empty()) {
            return;
        }
    }
    // The first decisive death fixes the outcome; a later one changes nothing.
    if (m_hasResult) {
        return;
    }
    // Set before IsWin is read below to choose the winners and to report the result.
    SetIsWin(!isPlayer);
    SetCameraTrigger("weapon_collision");
    std::vector<PersonBase*> winners;
    if (IsWin()) {
        winners.push_back(GetPlayer());
    } else {
        // After a loss the winners are the enemies still active; those killed earlier have left
        // this list.
        for (const auto& enemy : m_activeEnemies) {
            if (enemy) {
                winners.push_back(enemy.Get());
            }
        }
    }
    const std::shared_ptr<GameConfig> config = m_gameConfig ? m_gameConfig : std::make_shared<GameConfig>();
    ShowLevelResult(IsWin(), config->FinishCameraDelay(), config->FinishDanceDuration(), winners);
}

// Opens the menu panel when the game is in the menu state and the panel is not up yet. The state
// before it tells the panel whether the player comes from a completed level.
void FightLevelInfo::CheckMainMenu() {
    if (MetaGameState == nullptr || UIManager == nullptr ||
        dynamic_cast<CustomMenuState*>(MetaGameState->CurrentState()) == nullptr ||
        UIManager->IsShow(PanelIds::MenuPanel)) {
        return;
    }
    const bool levelCompleted =
        dynamic_cast<CustomLevelCompleteState*>(MetaGameState->PreviewState()) != nullptr;
    UIManager->ShowPanel(PanelIds::MenuPanel, std::make_shared<MenuPanelData>(levelCompleted),
                         DiContainer.lock());
}

// Assigns the profit instead of adding to it, so a derived class has to add its share after this
// call. With 30 coins collected and 100 for the level, it is 130.
void FightLevelInfo::OnSessionArgsFill(SessionArgs& session) {
    AbstractCustomLevelInfo::OnSessionArgsFill(session);
    auto profit = session.GetOrCreateWidgetArgs<MoneyProfitData>();
    profit->IsWin = IsWin();
    const int collected = GameDataModel != nullptr ? GameDataModel->CollectedCoins : 0;
    const int perLevel = m_gameConfig != nullptr ? m_gameConfig->NumberCoinsForCompletedLevel() : 0;
    profit->SoftMoneyProfit = static_cast<double>(collected + perLevel);
    // Reported once: the next level starts counting from nothing.
    if (GameDataModel != nullptr) {
        GameDataModel->CollectedCoins = 0;
    }
}

// Ends whatever could still call back into the level, then clears its lists and lets the base
// finish.
void FightLevelInfo::DeInitialize() {
    if (StateManagerProxy != nullptr && m_subLevelStartSubscribed) {
        StateManagerProxy->StateEnterSubscribers().Unsubscribe<SubLevelStartState>(
            StateCallback(this, &FightLevelInfo::OnSubLevelStart));
    }
    m_subLevelStartSubscribed = false;
    // This wait runs on the engine, so it does not stop with the level's object and is ended by
    // hand.
    m_waitUntilActive.Stop();
    m_transitionSublevelsDurationRoutine.Stop();
    m_isTargetPos = false;
    m_isFightState = false;
    m_isInited = false;
    if (m_camerasManager != nullptr && m_camerasManager->SilhouetteCamerasManager() != nullptr) {
        m_camerasManager->SilhouetteCamerasManager()->Dispose();
    }
    StopHudListeners();
    m_enemies.clear();
    m_activeEnemies.clear();
    // Reset together with the lists, so that the next use searches the enemies anew and makes a
    // fresh active copy.
    m_activeEnemiesMade = false;
    AbstractCustomLevelInfo::DeInitialize();
}

} // namespace game
