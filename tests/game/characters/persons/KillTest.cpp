/*
 * Checks when a weapon's touch kills a person and what a death sets off. Most tests build a
 * collision by hand and pass it to the victim's handler, with the blades parked high above the
 * scene; the last one sweeps a blade through the physics. The level shown decides which rules
 * apply, so a test shows one before it creates its people. Person makes a player or an enemy,
 * Blade a weapon with or without an owner, and Touch the contact between the two. Reported deaths
 * gather in the shared killed list.
 */
#include "tests/game/characters/persons/PersonFixture.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/characters/Enemy.h"
#include "game/characters/Player.h"
#include "game/characters/body/InvulnerabilityCollider.h"
#include "game/characters/body/PersonMesh.h"
#include "game/characters/body/VoxelBase.h"
#include "game/characters/body/VoxelMeshController.h"
#include "game/combat/WeaponController.h"
#include "game/combat/items/WeaponSet.h"

namespace {

using namespace game;
using persontest::PersonFixture;

class KillTest : public PersonFixture {
protected:
    // The content must be open before Person or Blade loads from it. The 20 is the number of
    // voxels that the burst test expects to come loose.
    KillTest() { OpenContent(StripMesh(20, true)); }

    template <typename T>
    T* Person(const std::string& name, const glm::vec3& at) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->GetTransform().SetPosition(at);
        T* person = object->AddComponent<T>();
        person->InjectDependencies(*m_container);
        // The two kinds get their bodies differently: a player is given a prefab and a parent
        // transform, while an enemy is handed a body that has already been spawned. The choice is
        // made at compile time, so each type needs only the members its own branch uses.
        if constexpr (std::is_same_v<T, Player>) {
            const auto body = m_assets->LoadAssetAsync<engine::ObjectTemplate>("Bodies/Test");
            m_assets->Poll();
            person->SetPersonMeshPrefab(body.Result());
            person->m_personMeshParentTransform = &object->GetTransform();
            person->Init(nullptr);
        } else {
            engine::GameObject* body = SpawnBody();
            body->GetTransform().SetParent(&object->GetTransform(), false);
            // Assigned before Init, so the enemy has its mesh when it is initialised.
            person->m_personMesh = body->GetComponent<PersonMesh>();
            person->Init(nullptr);
        }
        Frames(4);
        return person;
    }

    /// A held blade, owned by the person when one is given.
    WeaponController* Blade(PersonBase* owner) {
        const auto blade = m_assets->LoadAssetAsync<engine::ObjectTemplate>("Items/Blade");
        m_assets->Poll();
        engine::GameObject* object = engine::InstantiateTemplate(*m_container, *blade.Result());
        // Out of everyone's reach: the tests hand its touches over themselves.
        object->GetTransform().SetPosition({0.0f, 100.0f + static_cast<float>(++m_blades), 0.0f});
        auto* weapon = object->GetComponent<WeaponController>();
        // Without an owner Setup is skipped, and the blade acts as a damaging object that belongs
        // to nobody.
        if (owner != nullptr) {
            weapon->Setup(owner);
        }
        return weapon;
    }

    /// The touch of the item on the person's first body part, with the given number of contact points.
    static engine::Collision Touch(PersonBase& person, BaseHandItem& item, int points = 1) {
        engine::Collision collision;
        // The first collider stands for the whole item, so the item must have at least one.
        collision.collider = item.Colliders().front();
        collision.rigidbody = collision.collider->AttachedRigidbody();
        // Points are stacked upwards from the person's position: three of them lie 0.1, 0.2 and
        // 0.3 above it. Zero points gives a collision without contacts.
        for (int i = 0; i < points; ++i) {
            collision.contacts.push_back(
                {person.GetTransform().Position() + glm::vec3(0.0f, 0.1f * static_cast<float>(i + 1), 0.0f),
                 glm::vec3(0.0f, 0.0f, 1.0f), 0.0f, nullptr, collision.collider});
        }
        return collision;
    }

    // Raises each new blade by one unit, the first to height 101 and the second to 102, so parked
    // blades do not share a spot.
    int m_blades = 0;

    static InvulnerabilityCollider& Part(PersonBase& person) {
        // Needs a mesh with at least one such collider. The reference points into the person and
        // is valid only while that body exists.
        return *person.PersonMesh()->InvulnerabilityColliders().front();
    }

    /// The person's voxels that have a body of their own (released).
    static std::size_t Loose(PersonBase& person) {
        std::size_t loose = 0;
        for (const auto& voxel : person.PersonMesh()->VoxelMeshes().front()->VoxelList()) {
            // An entry in the voxel list may be null, so it is tested before its body is asked
            // for.
            loose += voxel && voxel->Body() != nullptr ? 1 : 0;
        }
        return loose;
    }
};

TEST_F(KillTest, TheKillTableOfAFightLevel) {
    ShowLevel<persontest::FightLevel>();
    struct Case {
        const char* what;
        bool victimIsPlayer;
        int owner; // 0 none, 1 another enemy, 2 the player, 3 a dead enemy
        bool destroyEnemy;
        bool destroyPlayer;
        bool broken;
        bool kills;
    };
    // Rows that expect no kill leave the other conditions in favour of one. The broken weapon, for
    // example, has the player as owner and both destroy flags set, so just the broken flag can
    // spare the victim.
    const Case cases[] = {
        {"an enemy's weapon never kills an enemy", false, 1, true, true, false, false},
        {"the player's weapon kills an enemy", false, 2, true, false, false, true},
        {"a damaging object that kills enemies kills one", false, 0, true, false, false, true},
        {"one that kills only the player spares an enemy", false, 0, false, true, false, false},
        {"a dead owner's weapon never kills", false, 3, true, true, false, false},
        {"a broken weapon never kills", false, 2, true, true, true, false},
        {"an enemy's weapon kills the player", true, 1, false, true, false, true},
        {"one that does not kill the player spares him", true, 1, true, false, false, false},
        {"a weapon that kills nobody kills nobody", true, 0, false, false, false, false},
    };
    int x = 0;
    for (const Case& c : cases) {
        // People from earlier rows stay in the scene, so each row stands 4 units further along x,
        // from 4 for the first to 36 for the ninth.
        x += 4;
        PersonBase* victim = c.victimIsPlayer
                                 ? static_cast<PersonBase*>(Person<Player>("Victim", {float(x), 0, 0}))
                                 : Person<Enemy>("Victim", {float(x), 0, 0});
        PersonBase* owner = nullptr;
        if (c.owner == 1 || c.owner == 3) {
            owner = Person<Enemy>("Owner", {float(x), 0, 2});
        } else if (c.owner == 2) {
            owner = Person<Player>("Owner", {float(x), 0, 2});
        }
        // The dead owner is first a living enemy, killed by an ownerless blade with its settings
        // as loaded. The assertion makes sure he is dead before his own weapon is tried.
        if (c.owner == 3) {
            owner->OnInvulnerabilityCollisionEntered(&Part(*owner), Touch(*owner, *Blade(nullptr)));
            ASSERT_FALSE(owner->IsAlive()) << c.what;
        }
        WeaponController* weapon = Blade(owner);
        // Overrides whatever the loaded blade brings, so the row alone decides whom the weapon may
        // kill.
        weapon->m_isDestroyEnemy = c.destroyEnemy;
        weapon->m_isDestroyPlayer = c.destroyPlayer;
        weapon->SetIsDestroyed(c.broken);
        // Drops the deaths of earlier rows and that of a dead owner in this one, so the count
        // below is about this victim only.
        killed.clear();
        victim->OnInvulnerabilityCollisionEntered(&Part(*victim), Touch(*victim, *weapon));
        EXPECT_EQ(!victim->IsAlive(), c.kills) << c.what;
        // The victim's state and the report are checked separately, so a silent death fails, and
        // so does a report without a death.
        EXPECT_EQ(killed.size(), c.kills ? 1u : 0u) << c.what;
    }
}

TEST_F(KillTest, ADeathBurstsTheBodyAndIsToldOnceHoweverManyContactsCome) {
    ShowLevel<persontest::FightLevel>();
    Enemy* enemy = Person<Enemy>("Enemy", {0, 0, 0});
    Player* player = Person<Player>("Player", {0, 0, 3});
    WeaponController* sword = Blade(player);
    enemy->OnInvulnerabilityCollisionEntered(&Part(*enemy), Touch(*enemy, *sword, 3));
    // A second touch on a body that is already dead. Five contacts over two calls must still give
    // one report and one haptic pulse.
    enemy->OnInvulnerabilityCollisionEntered(&Part(*enemy), Touch(*enemy, *sword, 2));
    ASSERT_EQ(killed.size(), 1u);
    EXPECT_EQ(killed.front(), enemy);
    EXPECT_EQ(enemy->PersonState(), EPersonState::dead);
    EXPECT_EQ(enemy->CollisionedCollider(), sword->Colliders().front());
    // All 20 voxels of the strip have a body of their own, so the whole mesh came apart and not
    // just the part that was hit.
    EXPECT_EQ(Loose(*enemy), 20u);
    EXPECT_EQ(m_platform->GetHaptics().PlayedCount(engine::HapticImpact::Heavy), 1);
    // The wave pushes the voxels out in the plane of the fight, then goes.
    engine::GameObject* wave = engine::GameObject::Find("collision_voxel_wave");
    ASSERT_NE(wave, nullptr);
    // While the wave exists the voxels may not move along z, which keeps the burst in the x-y
    // plane; the constraint is lifted once the wave is gone.
    EXPECT_EQ(enemy->PersonMesh()->VoxelMeshes().front()->VoxelList().front()->Body()->Constraints(),
              engine::RigidbodyConstraints::FreezePositionZ);
    Frames(12);
    EXPECT_EQ(engine::GameObject::Find("collision_voxel_wave"), nullptr);
    EXPECT_EQ(enemy->PersonMesh()->VoxelMeshes().front()->VoxelList().front()->Body()->Constraints(),
              engine::RigidbodyConstraints::None);
}

TEST_F(KillTest, InvulnerablePartsWinnersBonusWallsAndNoLevelAtAll) {
    persontest::FightLevel* fight = ShowLevel<persontest::FightLevel>();
    Player* player = Person<Player>("Player", {0, 0, 3});
    Enemy* guarded = Person<Enemy>("Guarded", {0, 0, 0});
    // Just the first part is made invulnerable, and the touches below name that same part.
    Part(*guarded).SetIsInvulnerable(true);
    WeaponController* sword = Blade(player);
    guarded->OnInvulnerabilityCollisionEntered(&Part(*guarded), Touch(*guarded, *sword));
    EXPECT_TRUE(guarded->IsAlive()) << "an invulnerable part stops a plain weapon";
    // Same weapon, same part, one flag changed, so the kill that follows is due to this flag.
    sword->m_isDestroyInvulnerability = true;
    guarded->OnInvulnerabilityCollisionEntered(&Part(*guarded), Touch(*guarded, *sword));
    EXPECT_FALSE(guarded->IsAlive()) << "a weapon through invulnerability kills";

    Enemy* winner = Person<Enemy>("Winner", {4, 0, 0});
    winner->SwitchToWinnerState(false);
    winner->OnInvulnerabilityCollisionEntered(&Part(*winner), Touch(*winner, *Blade(player)));
    EXPECT_TRUE(winner->IsAlive());
    EXPECT_TRUE(winner->IsWinner());

    // Removed at once and not at a later frame, so the fight level is gone before the bonus level
    // is shown.
    engine::Object::DestroyImmediate(&fight->GetGameObject());
    ShowLevel<persontest::BonusLevel>();
    Enemy* climber = Person<Enemy>("Climber", {8, 0, 0});
    climber->OnInvulnerabilityCollisionEntered(&Part(*climber), Touch(*climber, *Blade(player)));
    EXPECT_TRUE(climber->IsAlive()) << "in a bonus level weapons do not kill";
    WeaponController* wall = Blade(nullptr);
    // An ordinary ownerless blade becomes a wall through the tag on its collider's object.
    wall->Colliders().front()->GetGameObject().SetTag("Wall");
    climber->OnInvulnerabilityCollisionEntered(&Part(*climber), Touch(*climber, *wall));
    EXPECT_FALSE(climber->IsAlive()) << "a wall does";

    // Between sub-levels (nothing shown) and in a level of another kind, nothing kills.
    m_gameData->SetAbstractCustomLevelInfo(nullptr);
    Enemy* waiting = Person<Enemy>("Waiting", {12, 0, 0});
    // The wall that has just killed the climber is used again, so what spares this enemy is the
    // missing level and not the weapon.
    waiting->OnInvulnerabilityCollisionEntered(&Part(*waiting), Touch(*waiting, *wall));
    ShowLevel<persontest::OtherLevel>();
    waiting->OnInvulnerabilityCollisionEntered(&Part(*waiting), Touch(*waiting, *Blade(player)));
    // One check covers both touches, since a death from the first would still show here.
    EXPECT_TRUE(waiting->IsAlive());
}

TEST_F(KillTest, AHeldBladeSweptIntoABodyKillsItThroughThePhysics) {
    ShowLevel<persontest::FightLevel>();
    Enemy* enemy = Person<Enemy>("Enemy", {0, 0, 0});
    Player* player = Person<Player>("Player", {-3, 0, 0});
    WeaponController* sword = Blade(player);
    // Switched before the sweep, so that the blade reports overlaps to the physics as a held
    // weapon.
    sword->SwitchToTriggerState();
    sword->GetTransform().SetPosition({-2.0f, 0.5f, 0.0f});
    // The blade starts at x = -2 and moves 0.1 a frame, so it reaches the enemy's position at x =
    // 0 in about 20 frames. The limit of 60 ends the loop if no kill comes.
    for (int frame = 0; frame < 60 && enemy->IsAlive(); ++frame) {
        // Moved in world space, so the blade's own rotation cannot bend its path.
        sword->GetTransform().Translate({0.1f, 0.0f, 0.0f}, engine::Space::World);
        Frames(1);
    }
    EXPECT_FALSE(enemy->IsAlive());
    EXPECT_EQ(killed.size(), 1u);
    EXPECT_TRUE(player->IsAlive()) << "its own weapon never kills its owner";
}

} // namespace
