#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/signals/SignalBus.h"
#include "framework/gamedata/GameDataModel.h"
#include "game/characters/IPlayerInfo.h"
#include "game/characters/handles/DummyController.h"
#include "game/characters/ik/IKController.h"
#include "game/levels/AbstractCustomLevelInfo.h"
#include "game/loop/GameConfig.h"

namespace testsupport {

/// The person that owns a test body.
class FakePerson : public engine::Behaviour, public game::IPlayerInfo {
public:
    game::PersonMesh* PersonMesh() const override { return nullptr; }
    bool IsLanding() const override { return landing; }
    bool NeedStartPose() const override { return needStartPose; }
    void SetNeedStartPose(bool value) override { needStartPose = value; }

    bool landing = false;
    bool needStartPose = true;
};

/// A level object that says whether it is a fight level.
class FakeLevel : public game::AbstractCustomLevelInfo {
public:
    bool IsFightLevel() const override { return fight; }
    bool fight = false;
};

/// A humanoid body standing at the origin, facing the camera along -z: hips 1 m up, chest and head
/// above, arms out along x (left arm towards -x), legs down. The animator and the IK controller sit on
/// the body; handles go under "Dummies". The signal bus declares the signals the handles use.
class PoseRig {
public:
    PoseRig() {
        engine::Log::SetConsoleEnabled(false);
        bus->DeclareSignal<game::DummySignalData>();
        bus->DeclareSignal<game::PushSignal>().WithId(game::GameSignals::OnPush);
        bus->DeclareSignal<game::NearWallSignal>().WithId(game::GameSignals::OnNearWall);
        bus->DeclareSignal<game::SelectedSignal>().WithId(game::GameSignals::OnSelected);
        container->Bind<engine::SignalBus>().FromInstance(bus);
        container->Bind<game::GameConfig>().FromInstance(gameConfig);
        container->Bind<framework::GameDataModel>().FromInstance(data);
        body = engine::GameObject::Create("Body");
        animator = body->AddComponent<engine::Animator>();
        hips = Bone(engine::HumanBodyBones::Hips, "Hips", &body->GetTransform(), {0.0f, 1.0f, 0.0f});
        chest = Bone(engine::HumanBodyBones::Chest, "Chest", hips, {0.0f, 0.4f, 0.0f});
        head = Bone(engine::HumanBodyBones::Head, "Head", chest, {0.0f, 0.4f, 0.0f});
        engine::Transform* upper =
            Bone(engine::HumanBodyBones::LeftUpperArm, "LeftUpperArm", chest, {-0.2f, 0.3f, 0.0f});
        engine::Transform* lower =
            Bone(engine::HumanBodyBones::LeftLowerArm, "LeftLowerArm", upper, {-0.3f, 0.0f, 0.0f});
        leftHand = Bone(engine::HumanBodyBones::LeftHand, "LeftHand", lower, {-0.3f, 0.0f, 0.0f});
        upper = Bone(engine::HumanBodyBones::RightUpperArm, "RightUpperArm", chest, {0.2f, 0.3f, 0.0f});
        lower = Bone(engine::HumanBodyBones::RightLowerArm, "RightLowerArm", upper, {0.3f, 0.0f, 0.0f});
        rightHand = Bone(engine::HumanBodyBones::RightHand, "RightHand", lower, {0.3f, 0.0f, 0.0f});
        dummies = &engine::GameObject::Create("Dummies", &body->GetTransform())->GetTransform();
        controller = body->AddComponent<game::IKController>();
        controller->m_animator = animator;
        controller->InjectDependencies(*container);
        person = body->AddComponent<FakePerson>();
    }

    /// Gives the animator its graph: from now on it counts as initialised.
    void StartAnimator() {
        std::string error;
        auto graph = engine::AnimatorController::FromJson(nlohmann::json::parse(R"({
          "parameters": [{"name": "idle_actions", "type": "Trigger"}],
          "layers": [{"default": "idle", "states": [
            {"name": "idle", "transitions": [{"to": "idle_actions", "conditions": [{"parameter": "idle_actions"}]}]},
            {"name": "idle_actions"}
          ]}]
        })"),
                                                          error);
        ASSERT_TRUE(graph.has_value()) << error;
        animator->SetController(std::make_shared<engine::AnimatorController>(std::move(*graph)));
    }

    /// A handle of kind T named after its object, on the bone, offset from it, listed on the controller.
    template <typename T>
    T* AddHandle(const std::string& name, engine::HumanBodyBones bone, const glm::vec3& offset,
                 engine::Transform* parent = nullptr) {
        engine::GameObject* object = engine::GameObject::Create(name, parent != nullptr ? parent : dummies);
        engine::Transform* boneTransform = animator->GetBoneTransform(bone);
        object->GetTransform().SetPosition(
            (boneTransform != nullptr ? boneTransform->Position() : glm::vec3(0.0f)) + offset);
        T* handle = object->AddComponent<T>();
        handle->m_bonesType = bone;
        handle->m_ikController = controller;
        handle->InjectDependencies(*container);
        controller->m_controllers.emplace_back(handle);
        return handle;
    }

    /// Shows a level object: a fight level, or another kind (a bonus level, as the handles see it).
    void ShowLevel(bool fight) {
        level->fight = fight;
        data->SetAbstractCustomLevelInfo(level);
    }

    std::shared_ptr<engine::SignalBus> bus = std::make_shared<engine::SignalBus>();
    std::shared_ptr<engine::DiContainer> container = engine::DiContainer::Create("pose rig");
    std::shared_ptr<framework::GameDataModel> data = std::make_shared<framework::GameDataModel>();
    std::shared_ptr<game::GameConfig> gameConfig = std::make_shared<game::GameConfig>();
    engine::GameObject* body = nullptr;
    engine::Animator* animator = nullptr;
    game::IKController* controller = nullptr;
    FakePerson* person = nullptr;
    engine::Transform* hips = nullptr;
    engine::Transform* chest = nullptr;
    engine::Transform* head = nullptr;
    engine::Transform* leftHand = nullptr;
    engine::Transform* rightHand = nullptr;
    engine::Transform* dummies = nullptr;
    FakeLevel* level = engine::GameObject::Create("Level")->AddComponent<FakeLevel>();

private:
    engine::Transform* Bone(engine::HumanBodyBones bone, const char* name, engine::Transform* parent,
                            const glm::vec3& localPosition) {
        engine::Transform& transform = engine::GameObject::Create(name, parent)->GetTransform();
        transform.SetLocalPosition(localPosition);
        animator->SetBone(bone, &transform);
        return &transform;
    }
};

} // namespace testsupport
