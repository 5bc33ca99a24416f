/*
 * Checks when weapons and shields break each other, and how ranged weapons fire and reset. The
 * rule tests hand two plain side descriptions to static functions and compare which of the pair
 * breaks. The scene tests spawn fighters and items through the combat fixture, set flags on them,
 * step the engine and read the result, so flags and config have to be in place before the frames
 * that resolve the contact. A derived fixture adds a bullet child, and its tests go through setup,
 * use, a wait that outlasts the motion, and reset.
 */
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "game/combat/BowWeaponController.h"
#include "game/combat/HandItemContactRules.h"
#include "game/combat/ShieldController.h"
#include "game/combat/ThrownWeaponController.h"
#include "tests/game/combat/CombatFixture.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using testing::CombatFixture;
using testing::TestFighter;
constexpr FighterSide None = FighterSide::None;
constexpr FighterSide Player = FighterSide::Player;
constexpr FighterSide Enemy = FighterSide::Enemy;

// Builds one side of a contact from its owner and reach. The two trailing flags start false, so a
// shield exception has to be switched on by name afterwards, as the shield test does.
HandItemSide Side(FighterSide owner, bool enemyReach, bool playerReach, bool armed = false) {
    return {owner, enemyReach, playerReach, armed, false, false};
}

// One row of the table: two items that meet and the expected outcome for each. The order matters,
// since the first flag of the outcome belongs to the first item and the second flag to the second.
struct MeetingCase {
    const char* what;
    HandItemSide first;
    HandItemSide second;
    HandItemBreaks breaks;
};

// Reach only counts against the opposing side. In the first row the player sword reaches enemies
// and the enemy sword reaches nobody, so the result is {false, true}: the first stays whole and
// the second breaks. Arming a weapon protects it, and it is also what lets an owned weapon break
// an ownerless damaging object.
TEST(HandItemContactRulesTest, WeaponsMeetingWeapons) {
    const MeetingCase cases[] = {
        {"a player sword breaks the enemy sword it reaches",
         Side(Player, true, false),
         Side(Enemy, false, false),
         {false, true}},
        {"and is broken back when the enemy sword reaches players",
         Side(Player, true, false),
         Side(Enemy, false, true),
         {true, true}},
        {"an armed ad weapon survives an enemy that reaches players",
         Side(Player, true, false, true),
         Side(Enemy, false, true),
         {false, true}},
        {"an armed enemy weapon is never broken",
         Side(Player, true, false),
         Side(Enemy, false, true, true),
         {true, false}},
        {"same-side weapons never break", Side(Player, true, true), Side(Player, true, true), {false, false}},
        {"two enemies' weapons never break",
         Side(Enemy, true, true),
         Side(Enemy, true, true),
         {false, false}},
        {"no reach, nothing breaks", Side(Player, false, true), Side(Enemy, true, true), {false, false}},
        {"a plain owned weapon leaves a damaging object standing",
         Side(Player, true, false),
         Side(None, true, true),
         {true, false}},
        {"only an armed ad weapon breaks a damaging object",
         Side(Player, true, false, true),
         Side(None, true, true),
         {false, true}},
        {"a damaging object breaks the owned weapon it reaches",
         Side(None, true, true),
         Side(Player, true, true),
         {false, true}},
        {"but an armed ad weapon breaks it instead",
         Side(None, true, true),
         Side(Player, true, true, true),
         {true, false}},
        {"two damaging objects ignore each other",
         Side(None, true, true),
         Side(None, true, true),
         {false, false}},
    };
    for (const MeetingCase& c : cases) {
        const HandItemBreaks breaks = HandItemContactRules::WeaponMeetsWeapon(c.first, c.second);
        // The two halves are compared separately and carry the row's text, so a failure names both
        // the case and the item that came out wrong.
        EXPECT_EQ(breaks.first, c.breaks.first) << c.what;
        EXPECT_EQ(breaks.second, c.breaks.second) << c.what;
    }
}

TEST(HandItemContactRulesTest, ShieldsMeetingWeapons) {
    // The sword's flags build up over the next three checks. Without them both items break,
    // survivesShields then spares the sword, and adding leavesShieldsWhole spares the shield as
    // well.
    HandItemSide shield = Side(Enemy, false, true);
    HandItemSide sword = Side(Player, true, false);
    EXPECT_EQ(HandItemContactRules::ShieldMeetsWeapon(shield, sword), (HandItemBreaks{true, true}));
    sword.survivesShields = true;
    EXPECT_EQ(HandItemContactRules::ShieldMeetsWeapon(shield, sword), (HandItemBreaks{true, false}));
    sword.leavesShieldsWhole = true;
    EXPECT_EQ(HandItemContactRules::ShieldMeetsWeapon(shield, sword), (HandItemBreaks{false, false}));
    // A shield never meets a damaging object, and one side's items never meet.
    EXPECT_EQ(HandItemContactRules::ShieldMeetsWeapon(shield, Side(None, true, true)), (HandItemBreaks{}));
    EXPECT_EQ(HandItemContactRules::ShieldMeetsWeapon(shield, Side(Enemy, true, true)), (HandItemBreaks{}));
    // An ownerless shield breaks only under an armed ad weapon; on a solid contact a missing fighter passes.
    const HandItemSide standing = Side(None, true, true);
    // Arming the sword changes the shield's fate but not its own: the sword breaks in both calls,
    // while the ownerless shield goes from whole to broken.
    EXPECT_EQ(HandItemContactRules::ShieldMeetsWeapon(standing, Side(Player, true, false)),
              (HandItemBreaks{false, true}));
    EXPECT_EQ(HandItemContactRules::ShieldMeetsWeapon(standing, Side(Player, true, false, true)),
              (HandItemBreaks{true, true}));
    // A solid strike follows a looser rule than the meeting above. Here an ownerless weapon with
    // no reach at all still breaks together with the player's shield, yet two ownerless sides
    // leave each other whole.
    EXPECT_EQ(HandItemContactRules::ShieldStrikesWeapon(Side(Player, false, true), Side(None, false, false)),
              (HandItemBreaks{true, true}));
    EXPECT_EQ(HandItemContactRules::ShieldStrikesWeapon(standing, Side(None, true, true)),
              (HandItemBreaks{}));
}

// Runs the rules on real items in a scene, where ownership, the fight state and the config decide
// whether a contact counts at all.
class HandItemsTest : public ::testing::Test, public CombatFixture {
protected:
    /// A player sword and an enemy sword touching each other.
    void Duel(bool playerArmed, bool enemyReachesPlayers) {
        // The swords stand 0.1 apart, at -0.05 and 0.05 on x. Nothing is resolved until the test
        // steps frames, so flags set after an item is created still apply to the first contact.
        m_player = Fighter("Player", true, {-0.05f, 0, 0});
        m_enemy = Fighter("Enemy", false, {0.05f, 0, 0});
        m_playerSword = Item<WeaponController>("PlayerSword", m_player, {-0.05f, 0, 0});
        m_playerSword->m_isDestroyEnemyWeapon = true;
        // This flag is the scene counterpart of the armed argument in the rule tests, and it
        // protects only while the config switch is on.
        m_playerSword->m_isRV = playerArmed;
        m_enemySword = Item<WeaponController>("EnemySword", m_enemy, {0.05f, 0, 0});
        m_enemySword->m_isDestroyPlayerWeapon = enemyReachesPlayers;
    }

    // These stay null until Duel runs. Tests that build their own items leave them unused.
    TestFighter* m_player = nullptr;
    TestFighter* m_enemy = nullptr;
    WeaponController* m_playerSword = nullptr;
    WeaponController* m_enemySword = nullptr;
};

TEST_F(HandItemsTest, AnAdWeaponBreaksTheEnemyWeaponAndSurvivesWhileTheSwitchIsOn) {
    Duel(true, true);
    Frames(3);
    EXPECT_TRUE(m_enemySword->IsDestroyed());
    EXPECT_FALSE(m_playerSword->IsDestroyed());
}

TEST_F(HandItemsTest, WithTheSwitchOffAnAdWeaponIsBrokenLikeAnyOther) {
    // The duel is the same as in the test before, so the switch alone turns the outcome from
    // {false, true} into {true, true}.
    m_config->m_rvWeaponDestroyDamageObjects = false;
    Duel(true, true);
    Frames(3);
    EXPECT_TRUE(m_enemySword->IsDestroyed());
    EXPECT_TRUE(m_playerSword->IsDestroyed());
}

TEST_F(HandItemsTest, WeaponsMeetOnlyInTheFight) {
    // With the fight on, this pair would break on both sides, because each sword reaches the
    // other's owner. Only the level's fight state keeps them whole.
    m_level->fight = false;
    Duel(false, true);
    Frames(3);
    EXPECT_FALSE(m_enemySword->IsDestroyed());
    EXPECT_FALSE(m_playerSword->IsDestroyed());
}

TEST_F(HandItemsTest, OutsideAFightLevelNothingBreaks) {
    m_gameData->SetAbstractCustomLevelInfo(nullptr);
    Duel(false, true);
    Frames(3);
    EXPECT_FALSE(m_enemySword->IsDestroyed());
}

TEST_F(HandItemsTest, TwoWeaponsOfOneOwnerNeverBreakEachOther) {
    TestFighter* player = Fighter("Player", true);
    auto* left = Item<WeaponController>("Left", player, {-0.05f, 0, 0});
    auto* right = Item<WeaponController>("Right", player, {0.05f, 0, 0});
    // Both swords can reach players and both belong to one, so the shared owner is the only thing
    // that keeps them from breaking.
    left->m_isDestroyPlayerWeapon = right->m_isDestroyPlayerWeapon = true;
    Frames(3);
    EXPECT_FALSE(left->IsDestroyed());
    EXPECT_FALSE(right->IsDestroyed());
}

TEST_F(HandItemsTest, ADroppedWeaponIsInert) {
    Duel(false, true);
    // Dropping the sword frees its body and disables its contact collider. The next two lines undo
    // that, holding it in place and making it touchable again, so the result depends on its being
    // loose and not on a lost contact. They have to follow the switch, which would otherwise
    // override them.
    m_enemySword->SwitchToColliderState();
    m_enemySword->m_rigidbody->SetKinematic(true);
    m_enemySword->Colliders()[0]->SetEnabled(true);
    Frames(3);
    EXPECT_FALSE(m_playerSword->IsDestroyed()) << "the loose sword at the scene root breaks nothing";
}

TEST_F(HandItemsTest, BreakingThrowsTheDebrisOnceAndPlaysTheHapticEachTime) {
    TestFighter* player = Fighter("Player", true);
    auto* sword = Item<WeaponController>("Sword", player);
    engine::Transform* broken = sword->m_destroyMeshTransform.Get();
    engine::Transform* whole = sword->m_defaultMeshTransform.Get();
    // The pieces are collected before the break, because afterwards they are no longer children of
    // the broken look. Handles are used since they turn false once their object is destroyed,
    // which the end of the test relies on.
    std::vector<engine::Handle<engine::Rigidbody>> pieces;
    for (engine::Rigidbody* piece : broken->GetComponentsInChildren<engine::Rigidbody>(true)) {
        pieces.emplace_back(piece);
    }
    // Stops the test here if the count is off, because the checks below index both pieces.
    ASSERT_EQ(pieces.size(), 2u);

    sword->DestroyItem(nullptr);
    EXPECT_TRUE(sword->IsDestroyed());
    EXPECT_FALSE(whole->GetGameObject().ActiveSelf());
    EXPECT_TRUE(broken->GetGameObject().ActiveSelf());
    EXPECT_EQ(broken->ChildCount(), 0u) << "the pieces moved to the scene root";
    EXPECT_FALSE(sword->m_rigidbody);
    EXPECT_FALSE(sword->Colliders()[0]->Enabled());
    Frames(5);
    EXPECT_EQ(pieces[0]->GetTransform().Parent(), nullptr);
    EXPECT_FALSE(pieces[0]->IsKinematic());
    EXPECT_GT(glm::length(pieces[0]->Velocity()), 0.5f);
    EXPECT_EQ(LightHaptics(), 1);

    // No frame runs between this reading and the comparison, so gravity cannot alter the velocity
    // and exact equality is a fair check.
    const glm::vec3 before = pieces[0]->Velocity();
    sword->DestroyItem(nullptr);
    EXPECT_EQ(LightHaptics(), 2);
    EXPECT_EQ(pieces[0]->Velocity(), before) << "no second impulse";

    // The pieces hang at the scene root by now, so removing the item's own hierarchy would not
    // take them along. The item has to clear them up itself, and one frame lets the destruction
    // finish.
    engine::Object::Destroy(&sword->GetGameObject());
    Frames(1);
    EXPECT_FALSE(pieces[0]) << "the debris goes with the item";
    EXPECT_FALSE(pieces[1]);
}

TEST_F(HandItemsTest, AnItemWithoutAWholeLookNeverBreaks) {
    auto* club = Item<WeaponController>("Club", nullptr);
    // Without a whole look DestroyItem gives up before it marks the item as broken or plays the
    // haptic.
    club->m_defaultMeshTransform.Reset();
    club->DestroyItem(nullptr);
    EXPECT_FALSE(club->IsDestroyed());
    EXPECT_EQ(LightHaptics(), 0);
}

TEST_F(HandItemsTest, TheThreeStatesSwitchBodyAndColliders) {
    TestFighter* player = Fighter("Player", true);
    auto* sword = Item<WeaponController>("Sword", player);
    sword->SwitchToTriggerState();
    EXPECT_TRUE(sword->m_rigidbody->IsKinematic());
    EXPECT_TRUE(sword->Colliders()[0]->Enabled());
    EXPECT_FALSE(sword->PhysicsColliders()[0]->Enabled());
    sword->SwitchToPhysicsState();
    // The physics state swaps in the solid colliders but keeps the body kinematic and under its
    // fighter. Only the collider state lets go: it detaches the sword, turns gravity on and
    // disables the contact collider.
    EXPECT_TRUE(sword->m_rigidbody->IsKinematic());
    EXPECT_EQ(sword->GetTransform().Parent(), &player->GetTransform());
    EXPECT_TRUE(sword->PhysicsColliders()[0]->Enabled());
    sword->SwitchToColliderState();
    EXPECT_FALSE(sword->m_rigidbody->IsKinematic());
    EXPECT_TRUE(sword->m_rigidbody->UseGravity());
    EXPECT_EQ(sword->GetTransform().Parent(), nullptr);
    EXPECT_FALSE(sword->Colliders()[0]->Enabled());
}

TEST_F(HandItemsTest, AShieldKeepsAStandingDamagingObjectAndItselfWhole) {
    TestFighter* player = Fighter("Player", true);
    auto* shield = Item<ShieldController>("Shield", player, {-0.05f, 0, 0});
    // The shield could break weapons of either side, so its reach cannot be what spares the saw.
    // The saw has no owner, and a shield does not meet such an object.
    shield->m_isDestroyEnemyWeapon = shield->m_isDestroyPlayerWeapon = true;
    auto* saw = Item<WeaponController>("Saw", nullptr, {0.05f, 0, 0});
    auto* holder = engine::GameObject::Create("Obstacle");
    // The saw hangs under an object because a weapon loose at the scene root is inert, and the
    // test would then pass without reaching the shield rule.
    saw->GetTransform().SetParent(&holder->GetTransform(), true);
    saw->m_isDestroyPlayerWeapon = true;
    Frames(3);
    EXPECT_FALSE(shield->IsDestroyed());
    EXPECT_FALSE(saw->IsDestroyed());
}

TEST_F(HandItemsTest, AShieldBreaksTheEnemySwordUnlessItSurvivesShields) {
    TestFighter* player = Fighter("Player", true);
    TestFighter* enemy = Fighter("Enemy", false);
    auto* shield = Item<ShieldController>("Shield", player, {-0.05f, 0, 0});
    shield->m_isDestroyEnemyWeapon = true;
    auto* sword = Item<WeaponController>("Sword", enemy, {0.05f, 0, 0});
    // This gives the outcome that survivesShields gives in the rule test: the shield breaks
    // although the sword comes through whole.
    sword->m_isDestroyShield = true;
    Frames(3);
    EXPECT_FALSE(sword->IsDestroyed());
    EXPECT_TRUE(shield->IsDestroyed());
}

// Adds the bullet that the gun and the axe send off, on top of the same scene setup.
class BulletsTest : public HandItemsTest {
protected:
    /// A bullet child of the weapon, waiting 0.5 ahead of it along its negative forward axis.
    DynamicWeaponController* Bullet(WeaponController& weapon) {
        auto* bullet = Item<DynamicWeaponController>("Bullet", nullptr);
        // The bullet is parented without keeping its world position, and the offset is then set in
        // the weapon's own space. It has no owner yet; the weapon's Setup passes one on.
        bullet->GetTransform().SetParent(&weapon.GetTransform(), false);
        bullet->GetTransform().SetLocalPosition({0, 0, -0.5f});
        bullet->m_flyDistance = 3.0f;
        bullet->m_flyDuration = 0.5f;
        return bullet;
    }
};

TEST_F(BulletsTest, AShotBulletFliesThenWaitsUnderItsGunForTheReset) {
    // With the fight off, weapons do not break each other, so only the flight itself decides what
    // becomes of the bullet.
    m_level->fight = false;
    TestFighter* player = Fighter("Player", true);
    auto* gun = Item<ShootWeaponController>("Gun", player);
    DynamicWeaponController* bullet = Bullet(*gun);
    gun->m_shootBullet = bullet;
    gun->Setup(player);
    EXPECT_EQ(bullet->ParentPerson(), player);
    Frames(1);
    EXPECT_EQ(gun->StartTrajectoryDraw(), &bullet->GetTransform());

    gun->UseWeapon();
    // The bullet leaves its gun within the call, before any frame, so later movement of the gun
    // cannot drag it along.
    EXPECT_EQ(bullet->GetTransform().Parent(), nullptr);
    Frames(40);
    EXPECT_FALSE(bullet->GetGameObject().ActiveSelf());
    // It starts at z = -0.5 and flies 3 along negative z, ending at -3.5. Forty frames outlast the
    // 0.5 s flight.
    EXPECT_NEAR(bullet->GetTransform().Position().z, -3.5f, 0.05f);

    gun->ResetWeapon();
    EXPECT_TRUE(bullet->GetGameObject().ActiveSelf());
    EXPECT_EQ(bullet->GetTransform().Parent(), &gun->GetTransform());
    EXPECT_NEAR(bullet->GetTransform().LocalPosition().z, -0.5f, 1e-4f);
}

TEST_F(BulletsTest, AThrownWeaponDoesNotComeBackOnReset) {
    m_level->fight = false;
    TestFighter* player = Fighter("Player", true);
    auto* axe = Item<ThrownWeaponController>("Axe", player);
    DynamicWeaponController* copy = Bullet(*axe);
    axe->m_shootBullet = copy;
    axe->Setup(player);
    Frames(1);
    axe->UseWeapon();
    // The axe itself is hidden as soon as it is thrown, and the copy flies in its place. Unlike
    // the gun, a reset restores neither of them.
    EXPECT_FALSE(axe->m_defaultMeshTransform->GetGameObject().ActiveSelf());
    Frames(40);
    axe->ResetWeapon();
    EXPECT_FALSE(copy->GetGameObject().ActiveSelf());
    EXPECT_FALSE(axe->m_defaultMeshTransform->GetGameObject().ActiveSelf());
}

TEST_F(BulletsTest, TheBowStringIsDrawnToTheHandAndSnapsBackInAFifthOfASecond) {
    m_level->fight = false;
    TestFighter* player = Fighter("Player", true);
    auto* bow = Item<BowWeaponController>("Bow", player);
    engine::GameObject* string = engine::GameObject::Create("String", &bow->GetTransform());
    string->AddComponent<engine::MeshFilter>();
    auto* line = string->AddComponent<engine::LineRenderer>();
    // The points are kept in local space, so the middle one can be compared directly with the
    // hand's offset under the same bow.
    line->SetUseWorldSpace(false);
    line->SetPositions({{0, 0.5f, 0}, {0, 0, 0}, {0, -0.5f, 0}});
    bow->m_lineRenderer = line;
    engine::GameObject* hand = engine::GameObject::Create("Hand", &bow->GetTransform());
    hand->GetTransform().SetLocalPosition({0.1f, 0, 0.4f});
    bow->m_handDummy = &hand->GetTransform();
    bow->Setup(player);
    // Setup already draws the string. Only the hand's depth of 0.4 is taken over; its sideways
    // offset of 0.1 is ignored and the middle point stays at x = 0.
    EXPECT_NEAR(line->GetPosition(1).z, 0.4f, 1e-5f);
    EXPECT_NEAR(line->GetPosition(1).x, 0.0f, 1e-5f);

    bow->UseWeapon();
    Frames(13);
    EXPECT_NEAR(line->GetPosition(1).z, 0.0f, 1e-5f);
    // The reset draws the string again at once, with no frame needed in between.
    bow->ResetWeapon();
    EXPECT_NEAR(line->GetPosition(1).z, 0.4f, 1e-5f);
}

TEST_F(BulletsTest, TheAimingLineRunsFromTheBulletAlongTheNegativeForwardAxis) {
    TestFighter* player = Fighter("Player", true);
    auto* gun = Item<ShootWeaponController>("Gun", player);
    DynamicWeaponController* bullet = Bullet(*gun);
    gun->m_shootBullet = bullet;
    engine::GameObject* aim = engine::GameObject::Create("Aim", &gun->GetTransform());
    aim->AddComponent<engine::MeshFilter>();
    auto* line = aim->AddComponent<engine::LineRenderer>();
    gun->m_trajectoryLine = line;
    gun->m_trajectoryDrawDistance = 2.0f;
    Frames(1);
    // The line stays hidden until it is asked for, even after a frame has run.
    EXPECT_FALSE(aim->ActiveSelf());
    gun->DrawTrajectory();
    EXPECT_TRUE(aim->ActiveSelf());
    ASSERT_EQ(line->PositionCount(), 2);
    // The line starts at the bullet, z = -0.5, and the draw distance of 2 takes its end to -2.5.
    EXPECT_NEAR(line->GetPosition(0).z, -0.5f, 1e-5f);
    EXPECT_NEAR(line->GetPosition(1).z, -2.5f, 1e-5f);
}

} // namespace
} // namespace game
