/*
 * Runs a player against a saved profile, a shop catalogue and the signal bus, and checks which
 * body and hand items it ends up with. The constructor registers the shop entries, so an id from
 * the profile or from a selection signal can be resolved to asset references. Both tests put a
 * skin into the profile before Init, then run frames, because bodies and items load
 * asynchronously. From then on equipping a skin or firing a selection drives the player, without
 * any direct call on it.
 */
#include "tests/game/characters/persons/PersonFixture.h"

#include "engine/store/MemoryKeyValueStore.h"
#include "framework/profile/User.h"
#include "framework/rewards/RewardsResources.h"
#include "framework/rewards/RewardsResourcesManager.h"
#include "game/characters/Player.h"
#include "game/characters/body/PersonMesh.h"
#include "game/characters/ik/IKController.h"
#include "game/combat/BaseHandItem.h"
#include "game/combat/items/PersonSkinItem.h"
#include "game/combat/items/PersonSkinShopItemConfig.h"
#include "game/combat/items/WeaponSet.h"
#include "game/combat/items/WeaponSetItem.h"
#include "game/combat/items/WeaponSetShopItemConfig.h"
#include "tests/support/framework/DataContainer.h"

namespace {

using namespace game;
using persontest::PersonFixture;

/// The player with a saved profile and a shop of two skins and one weapon set of a blade and a shield.
class PlayerTest : public PersonFixture {
protected:
    PlayerTest() {
        m_container->Bind<framework::User>().FromInstance(m_data.GetUser());
        m_container->Bind<framework::RewardsResourcesManager>().FromInstance(m_rewards);
        OpenContent(StripMesh(10, true));
        framework::RewardsResourcesGroup group;
        // Both ids share one template, so the tests tell an old body from a new one by instance,
        // not by look.
        for (const char* id : {"knight", "ninja"}) {
            auto skin = std::make_shared<PersonSkinShopItemConfig>();
            skin->Id = id;
            skin->TemplateReference = engine::AssetReference("Bodies/Test", m_assets);
            group.m_rewardResourcesDatas.push_back({skin, {}, {}});
        }
        auto weapons = std::make_shared<WeaponSet>();
        weapons->SetHandItemAssetReferences({engine::AssetReference("Items/Blade", m_assets),
                                             engine::AssetReference("Items/Guard", m_assets)});
        auto set = std::make_shared<WeaponSetShopItemConfig>();
        set->Id = "blade_and_guard";
        set->SetWeaponSet(weapons);
        group.m_rewardResourcesDatas.push_back({set, {}, {}});
        auto resources = std::make_shared<framework::RewardsResources>();
        // The group is copied in here, so entries added to the local variable after this line
        // would not reach the shop.
        resources->RewardsResourcesGroups().push_back(group);
        m_rewards->AddRewardsResources("Shop", resources);
    }

    std::shared_ptr<PersonSkinItem> Skin(const char* id) {
        auto skin = std::make_shared<PersonSkinItem>();
        skin->SetId(id);
        return skin;
    }

    std::shared_ptr<WeaponSetItem> WeaponSetOf(const char* id) {
        auto item = std::make_shared<WeaponSetItem>();
        item->SetId(id);
        return item;
    }

    Player* MakePlayer() {
        engine::GameObject* object = engine::GameObject::Create("Player");
        auto* player = object->AddComponent<Player>();
        player->InjectDependencies(*m_container);
        // Bodies are hung under the player's own transform, which the first test checks through
        // the body's parent.
        player->m_personMeshParentTransform = &object->GetTransform();
        return player;
    }

    // Members are built in the order they are declared, so the store has to stay above m_data,
    // which takes it.
    std::shared_ptr<engine::MemoryKeyValueStore> m_store = std::make_shared<engine::MemoryKeyValueStore>();
    framework::testing::DataStart m_data{m_store};
    std::shared_ptr<framework::RewardsResourcesManager> m_rewards =
        std::make_shared<framework::RewardsResourcesManager>();
};

TEST_F(PlayerTest, ThePlayerWearsTheEquippedSkinAndRebuildsItsBodyOnEveryEquip) {
    m_data.GetUser()->AddItem(Skin("knight"));
    Player* player = MakePlayer();
    int inited = 0;
    // Subscribed before Init, so that not even an early event could be missed.
    player->EventPlayerInited.Add([&inited](Player*) { ++inited; });
    player->Init(nullptr);
    EXPECT_FALSE(player->IsInited()) << "the skin's body is still loading";
    Frames(3);
    ASSERT_TRUE(player->IsInited());
    EXPECT_EQ(inited, 1);
    PersonMesh* first = player->PersonMesh();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetTransform().Parent(), &player->GetTransform());
    EXPECT_EQ(first->Controller()->IKWeight(), 0.0f) << "a sub-level starts unposed";
    EXPECT_EQ(player->GetCountryCode(), "default");
    EXPECT_EQ(player->Nickname(), "you");
    // The handle turns false once the body is destroyed, whereas the raw pointer would dangle and
    // could not be tested.
    const engine::Handle<PersonMesh> old(first);

    m_data.GetUser()->EquipItem(Skin("ninja"));
    Frames(3);
    // The event is raised once per finished body: one for the knight and one for the ninja make 2.
    EXPECT_EQ(inited, 2);
    EXPECT_FALSE(old) << "the old body is gone";
    ASSERT_NE(player->PersonMesh(), nullptr);
    EXPECT_EQ(player->GetComponentsInChildren<PersonMesh>().size(), 1u);
}

TEST_F(PlayerTest, TheChosenWeaponSetGoesIntoThePlayersHandsAndAnotherEntryIsRefused) {
    m_data.GetUser()->AddItem(Skin("knight"));
    Player* player = MakePlayer();
    player->Init(nullptr);
    Frames(3);
    ASSERT_TRUE(player->IsInited());

    // The signal's item carries only an id. The player finds the shop entry under it, and that
    // entry's two references become the two items expected below.
    m_bus->Fire<SelectedSignal>(GameSignals::OnSelected, WeaponSetOf("blade_and_guard"));
    Frames(3);
    const auto& items = player->PersonMesh()->PersonHandItems();
    ASSERT_EQ(items.size(), 2u);
    for (const auto& item : items) {
        EXPECT_EQ(item->ParentPerson(), player) << "the new items know their owner";
    }

    // A skin's entry is no weapon set: an error, and the hands keep what they hold; an unknown id is skipped.
    engine::LogCapture capture;
    m_bus->Fire<SelectedSignal>(GameSignals::OnSelected, WeaponSetOf("knight"));
    m_bus->Fire<SelectedSignal>(GameSignals::OnSelected, WeaponSetOf("nowhere"));
    Frames(3);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "is not a WeaponSetShopItemConfig"));
    EXPECT_EQ(player->PersonMesh()->PersonHandItems().size(), 2u);

    // Once de-initialised the player hears no more choices.
    player->DeInit();
    // The hands are emptied first, since two items left from before would look the same whether
    // the signal was obeyed or ignored.
    player->PersonMesh()->DestroyWeapons();
    m_bus->Fire<SelectedSignal>(GameSignals::OnSelected, WeaponSetOf("blade_and_guard"));
    Frames(3);
    EXPECT_TRUE(player->PersonMesh()->PersonHandItems().empty());
}

} // namespace
