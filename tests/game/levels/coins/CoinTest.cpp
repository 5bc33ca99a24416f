/*
 * Moves parts and whole bodies of fighters into a coin and checks who collects it. The coin is a
 * trigger with a visible part, a label and a pickup effect, wired by hand and injected with the
 * game data that keeps the total. Bodies start away from the coin, get a few frames to settle and
 * are then set onto it, so that the contact begins during the test. What separates an enemy from
 * the player is the Enemy component on the owner above the part.
 */
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/TemplateInjection.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Text.h"
#include "framework/gamedata/GameDataModel.h"
#include "framework/utils/Layers.h"
#include "game/characters/Enemy.h"
#include "game/levels/coins/CoinController.h"
#include "game/levels/coins/InteractionWithBonusItem.h"
#include "tests/support/game/PersonContent.h"

#include <gtest/gtest.h>

namespace game {
namespace {

/// A coin with a trigger, its visible part and its label, and fighters' parts that can be moved into it.
class CoinTest : public ::testing::Test {
protected:
    CoinTest() {
        engine::Log::SetConsoleEnabled(false);
        // The layers are shared by the whole process, so the destructor has to put the built-in
        // ones back for the tests that follow.
        framework::Layers::DefineProjectLayers();
        testsupport::DeclarePersonSignals(*m_bus);
        m_container->Bind<framework::GameDataModel>().FromInstance(m_gameData);
        m_container->Bind<engine::SignalBus>().FromInstance(m_bus);
        m_container->Bind<engine::AssetDatabase>().FromInstance(m_assets);
        m_container->FinishInstall();
        engine::GameObject* object = engine::GameObject::Create("Coin");
        object->AddComponent<engine::BoxCollider>()->SetTrigger(true);
        m_coin = object->AddComponent<CoinController>();
        m_coin->m_coinItem.CoinsCount = 25;
        m_coin->m_coinItem.LifetimeOfEffects = 0.2f;
        m_coin->m_coinsParent = engine::GameObject::Create("Look", &object->GetTransform());
        engine::GameObject* label = engine::GameObject::Create("Label", &object->GetTransform());
        // Starts hidden, as a coin shows its value only when it is taken.
        label->SetActive(false);
        m_coin->m_bodyTextVulueText = &label->GetTransform();
        m_coin->m_vulueCoin = label->AddComponent<engine::Text>();
        // A burst that outlives the label's rise (0.2 s): its particles live 1 s.
        engine::GameObject* effect = engine::GameObject::Create("Pickup", &object->GetTransform());
        m_effect = effect->AddComponent<engine::ParticleSystem>();
        m_effect->Main().loop = false;
        // With this off the effect is not started by the scene itself, so finding it alive later
        // shows that the pickup played it.
        m_effect->Main().playOnAwake = false;
        m_effect->Main().duration = 0.1f;
        m_effect->Main().startLifetime = engine::MinMaxFloat::Constant(1.0f);
        // With no steady rate the burst is the sole source of particles. It comes within 0.1 s and
        // lives 1 s, so the effect is over after 1.1 s at most.
        m_effect->Emission().rateOverTime = 0.0f;
        m_effect->Emission().bursts = {engine::ParticleBurst{}};
        // The template is an object of this scene under the coin, which lets the test follow it
        // through m_effect.
        m_coin->m_pickupParticleSystemTemplate = m_effect;
        m_coin->InjectDependencies(*m_container);
    }
    ~CoinTest() override {
        // The container goes first, while the project's layers are still defined.
        m_container->Dispose();
        engine::Layers::ResetToBuiltIn();
    }

    /// A body part two metres away, of an enemy or the player.
    engine::GameObject* Part(const std::string& name, engine::Transform* owner) {
        engine::GameObject* part = engine::GameObject::Create(name, owner);
        // Clear of the coin at the origin, so the part enters the trigger only when a test moves
        // it.
        part->GetTransform().SetPosition({2.0f, 0.0f, 0.0f});
        auto* body = part->AddComponent<engine::Rigidbody>();
        // Kinematic, so gravity and contacts leave the part where the test puts it.
        body->SetKinematic(true);
        part->AddComponent<engine::BoxCollider>()->SetTrigger(true);
        part->AddComponent<InteractionWithBonusItem>();
        return part;
    }

    /// A body of the game's content, three metres off the coin, under `owner`.
    engine::GameObject* Body(const std::string& skin, engine::Transform* owner) {
        const auto load = m_assets->LoadAssetAsync<engine::ObjectTemplate>(skin);
        m_assets->Poll();
        // An ASSERT cannot be used in a function that returns a value. The failure is recorded
        // here, null is returned below, and the caller's ASSERT ends the test.
        EXPECT_TRUE(load.IsDone() && load.Result()) << skin;
        if (!load.Result()) {
            return nullptr;
        }
        // Created through the container, so the components of the template get their dependencies.
        engine::GameObject* body = engine::InstantiateTemplate(*m_container, *load.Result(), owner);
        // The body's origin is kept one unit below the coin, here and when a test moves it, so the
        // coin meets the body above its origin.
        body->GetTransform().SetPosition({3.0f, -1.0f, 0.0f});
        return body;
    }

    // Declared first so that it outlives the members below.
    engine::Engine m_engine;
    std::shared_ptr<engine::AssetDatabase> m_assets = testsupport::PersonContent();
    std::shared_ptr<engine::SignalBus> m_bus = std::make_shared<engine::SignalBus>();
    std::shared_ptr<engine::DiContainer> m_container = engine::DiContainer::Create("coins");
    std::shared_ptr<framework::GameDataModel> m_gameData = std::make_shared<framework::GameDataModel>();
    CoinController* m_coin = nullptr;
    engine::ParticleSystem* m_effect = nullptr;
};

TEST_F(CoinTest, AnEnemysPartLeavesTheCoinAndThePlayersPartsTakeItOnce) {
    engine::GameObject* enemy = engine::GameObject::Create("Enemy");
    // This component alone makes the part below an enemy's.
    enemy->AddComponent<Enemy>();
    engine::GameObject* enemyArm = Part("Arm", &enemy->GetTransform());
    m_engine.Run(2);
    enemyArm->GetTransform().SetPosition(glm::vec3(0.0f));
    m_engine.Run(3);
    EXPECT_FALSE(m_coin->IsCollected());
    EXPECT_EQ(m_gameData->CollectedCoins, 0);

    // Has no Enemy component, and that is enough for its parts to collect.
    engine::GameObject* player = engine::GameObject::Create("Player");
    engine::GameObject* hand = Part("Hand", &player->GetTransform());
    engine::GameObject* foot = Part("Foot", &player->GetTransform());
    m_engine.Run(2);
    hand->GetTransform().SetPosition(glm::vec3(0.0f));
    // Both parts arrive before the next frame, so the coin meets two contacts at about the same
    // time and must still pay 25, not 50.
    foot->GetTransform().SetPosition(glm::vec3(0.0f));
    m_engine.Run(3);
    EXPECT_TRUE(m_coin->IsCollected());
    EXPECT_EQ(m_gameData->CollectedCoins, 25) << "two parts touching credit the coin once";
    EXPECT_FALSE(m_coin->m_coinsParent->ActiveSelf());
    EXPECT_EQ(m_coin->m_vulueCoin->GetText(), "+25");
    // A handle gives null once its object is destroyed; the raw pointers would dangle in the
    // checks that follow.
    const engine::Handle<CoinController> coin(m_coin);
    const engine::Handle<engine::ParticleSystem> effect(m_effect);
    EXPECT_TRUE(m_effect->IsAlive()) << "the pickup effect plays";
    // The two runs enclose the end of the effect: the coin still exists after these 30 frames and
    // is gone after 60 more.
    m_engine.Run(30);
    ASSERT_NE(coin.Get(), nullptr) << "the label is up, but the effect still plays";
    m_engine.Run(60);
    EXPECT_EQ(coin.Get(), nullptr) << "the coin goes when its effect has played out";
    EXPECT_EQ(effect.Get(), nullptr) << "and its effect with it";
}

TEST_F(CoinTest, ARunningPlayersBodyCollectsTheCoinAndAnEnemysBodyNever) {
    // The same coin serves all four bodies, so one wrong pickup would show at once with the skin's
    // name.
    for (const char* skin :
         {"Persons/Bodies/Knight", "Persons/Bodies/Ninja", "Persons/Bodies/Pirate", "Persons/Bodies/Robot"}) {
        engine::GameObject* enemy = engine::GameObject::Create("Enemy");
        enemy->AddComponent<Enemy>();
        engine::GameObject* enemyBody = Body(skin, &enemy->GetTransform());
        ASSERT_NE(enemyBody, nullptr);
        m_engine.Run(2);
        enemyBody->GetTransform().SetPosition(glm::vec3(0.0f, -1.0f, 0.0f));
        m_engine.Run(3);
        EXPECT_FALSE(m_coin->IsCollected()) << skin << ": an enemy runs through the coin";
        // The enemy is removed and a frame passes before the next one is made, so its body cannot
        // be mistaken for the next.
        engine::Object::Destroy(enemy);
        m_engine.Run(1);
    }
    engine::GameObject* player = engine::GameObject::Create("Player");
    // The same skin as the first enemy's, so only the owner can account for the different outcome.
    engine::GameObject* body = Body("Persons/Bodies/Knight", &player->GetTransform());
    ASSERT_NE(body, nullptr);
    m_engine.Run(2);
    // Confirms that the coin is still there before the move, so the pickup can be put down to the
    // player.
    ASSERT_FALSE(m_coin->IsCollected());
    body->GetTransform().SetPosition(glm::vec3(0.0f, -1.0f, 0.0f));
    m_engine.Run(3);
    EXPECT_TRUE(m_coin->IsCollected()) << "the player's body runs through the coin";
    EXPECT_EQ(m_gameData->CollectedCoins, 25);
}

} // namespace
} // namespace game
