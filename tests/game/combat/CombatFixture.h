#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Platform.h"
#include "engine/random/Random.h"
#include "framework/gamedata/GameDataModel.h"
#include "game/combat/BaseHandItem.h"
#include "game/combat/IFightLevel.h"
#include "game/combat/IHandItemOwner.h"
#include "game/loop/GameConfig.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace game::testing {

/// A fighter as hand items see it, with its side, state and held items set by the test.
class TestFighter : public engine::Behaviour, public IHandItemOwner {
public:
    bool isMe = false;
    bool alive = true;
    bool winner = false;
    std::vector<const BaseHandItem*> items;

    bool IsMe() const override { return isMe; }
    bool IsAlive() const override { return alive; }
    bool IsWinner() const override { return winner; }
    bool HasHandItem(const BaseHandItem& item) const override {
        return std::find(items.begin(), items.end(), &item) != items.end();
    }
};

/// Another kind of fighter, for the same-class test of solid contacts.
class OtherTestFighter : public TestFighter {};

/// The fight level now shown, with its fight state set by the test.
class TestFightLevel : public engine::Behaviour, public IFightLevel {
public:
    bool fight = true;
    std::vector<LevelWeaponSetItem> slots;

    bool IsFightState() const override { return fight; }
    std::vector<LevelWeaponSetItem>& LevelWeaponSetItems() override { return slots; }
};

/// An engine with the services hand items are injected with, and builders of items and fighters.
class CombatFixture {
public:
    CombatFixture() {
        engine::Log::SetConsoleEnabled(false);
        engine::Random::InitState(7);
        m_container->Bind<GameConfig>().FromInstance(m_config);
        m_container->Bind<framework::GameDataModel>().FromInstance(m_gameData);
        m_container->Bind<engine::Platform>().FromInstance(m_platform);
        m_container->FinishInstall();
        m_level = engine::GameObject::Create("Level")->AddComponent<TestFightLevel>();
        m_gameData->SetAbstractCustomLevelInfo(m_level);
    }
    ~CombatFixture() { m_container->Dispose(); }

    TestFighter* Fighter(const std::string& name, bool isMe, const glm::vec3& position = glm::vec3(0.0f)) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->GetTransform().SetPosition(position);
        auto* fighter = object->AddComponent<TestFighter>();
        fighter->isMe = isMe;
        return fighter;
    }

    /// An item of kind T with a kinematic body, a trigger box, a solid box, a whole look and two debris
    /// pieces; held by the fighter (under it, set up) when one is given, else standing at the position.
    template <typename T>
    T* Item(const std::string& name, TestFighter* holder, const glm::vec3& position = glm::vec3(0.0f)) {
        engine::GameObject* object =
            engine::GameObject::Create(name, holder != nullptr ? &holder->GetTransform() : nullptr);
        object->GetTransform().SetPosition(position);
        auto* body = object->AddComponent<engine::Rigidbody>();
        body->SetKinematic(true);
        body->SetUseGravity(false);
        engine::GameObject* whole = engine::GameObject::Create("Whole", &object->GetTransform());
        engine::GameObject* broken = engine::GameObject::Create("Broken", &object->GetTransform());
        broken->SetActive(false); // as a template shows it: the item's fields are set after its Awake here
        for (int i = 0; i < 2; ++i) {
            engine::GameObject* piece = engine::GameObject::Create("Piece", &broken->GetTransform());
            piece->GetTransform().SetLocalPosition({0.2f * static_cast<float>(i), 0.0f, 0.0f});
            piece->AddComponent<engine::Rigidbody>()->SetKinematic(true);
            piece->AddComponent<engine::BoxCollider>()->SetSize(glm::vec3(0.1f));
        }
        engine::GameObject* trigger = engine::GameObject::Create("Trigger", &object->GetTransform());
        auto* triggerBox = trigger->AddComponent<engine::BoxCollider>();
        triggerBox->SetTrigger(true);
        triggerBox->SetSize({0.2f, 1.0f, 0.2f});
        engine::GameObject* solid = engine::GameObject::Create("Solid", &object->GetTransform());
        auto* solidBox = solid->AddComponent<engine::BoxCollider>();
        solidBox->SetSize({0.2f, 1.0f, 0.2f});

        auto* item = object->AddComponent<T>();
        item->m_rigidbody = body;
        item->m_colliders = {triggerBox};
        item->m_physicsColliders = {solidBox};
        item->m_defaultMeshTransform = &whole->GetTransform();
        item->m_destroyMeshTransform = &broken->GetTransform();
        item->InjectDependencies(*m_container);
        if (holder != nullptr) {
            item->Setup(holder);
            holder->items.push_back(item);
        } else {
            solidBox->SetEnabled(false);
        }
        return item;
    }

    void Frames(int count) { m_engine.Run(count); }
    int LightHaptics() const { return m_platform->GetHaptics().PlayedCount(engine::HapticImpact::Light); }

    engine::Engine m_engine;
    std::shared_ptr<engine::DiContainer> m_container = engine::DiContainer::Create("Combat");
    std::shared_ptr<GameConfig> m_config = std::make_shared<GameConfig>();
    std::shared_ptr<framework::GameDataModel> m_gameData = std::make_shared<framework::GameDataModel>();
    std::shared_ptr<engine::Platform> m_platform = std::make_shared<engine::Platform>();
    TestFightLevel* m_level = nullptr;
};

} // namespace game::testing
