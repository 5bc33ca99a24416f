#pragma once

#include "tests/game/characters/persons/PersonFixture.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/MemoryKeyValueStore.h"
#include "game/characters/PersonMovement.h"
#include "game/characters/Player.h"
#include "game/characters/body/PersonMesh.h"
#include "game/characters/ik/IKController.h"
#include "game/combat/final/CatapultAnimator.h"
#include "game/combat/final/CatapultController.h"
#include "game/combat/final/FinalController.h"
#include "game/combat/final/FinalTargetController.h"
#include "game/combat/final/FinalTargetPart.h"
#include "game/combat/final/FinalTargetsConfig.h"
#include "game/levels/AbstractCustomLevelInfo.h"
#include "tests/support/framework/DataContainer.h"

namespace finaltest {

using namespace game;
using persontest::PersonFixture;

/// A final controller whose announcers are written down instead of shown on a HUD.
class RecordingFinalController : public FinalController {
public:
    std::vector<std::string> announcers;

protected:
    bool ShowAnnouncerText(ui::AnnouncerName announcerName) override {
        announcers.push_back(announcerName == ui::AnnouncerName::DoubleDamage ? "double" : "completed");
        return true;
    }
    void HideAnnouncer() override { announcers.push_back("hide"); }
};

/// The level object now shown, so the final finds its camera states and time scale there.
class FinalLevel : public AbstractCustomLevelInfo {};

/// A target of `parts` parts in a row along +x, each a solid box with a whole look, a broken look of two
/// loose cubes and an aim anchor on its near side.
inline nlohmann::json TargetTemplate(const std::string& name, int parts) {
    nlohmann::json children = nlohmann::json::array();
    nlohmann::json refs = nlohmann::json::array();
    for (int i = 0; i < parts; ++i) {
        const std::string id = "part" + std::to_string(i);
        const auto cube = [](const char* name) {
            return nlohmann::json{{"name", name},
                                  {"components",
                                   {{{"type", "Rigidbody"}, {"fields", {{"mass", 0.1}}}},
                                    {{"type", "BoxCollider"}, {"fields", {{"size", {0.2, 0.2, 0.2}}}}}}}};
        };
        children.push_back(
            {{"name", "Part" + std::to_string(i)},
             {"id", id},
             {"transform", {{"position", {0.0, 1.0 * i, 0.0}}}},
             {"components",
              {{{"type", "FinalTargetPart"},
                {"fields",
                 {{"m_anchorTransform", {{"$ref", id + "anchor"}}},
                  {"m_fxAnchorTransform", {{"$ref", id + "anchor"}}},
                  {"m_defaultGroup", {{"$ref", id + "whole"}}},
                  {"m_destroyGroup", {{"$ref", id + "broken"}}}}}},
               {{"type", "BoxCollider"}, {"fields", {{"size", {1.0, 1.0, 1.0}}}}}}},
             {"children",
              {{{"name", "Anchor"}, {"id", id + "anchor"}, {"transform", {{"position", {-0.6, 0.0, 0.0}}}}},
               {{"name", "Whole"}, {"id", id + "whole"}},
               {{"name", "Broken"}, {"id", id + "broken"}, {"children", {cube("A"), cube("B")}}}}}});
        refs.push_back({{"$ref", id}});
    }
    return {{"root",
             {{"name", name},
              {"components",
               {{{"type", "FinalTargetController"},
                 {"fields", {{"m_finalTargetParts", refs}, {"m_softMoneyProfit", 500}}}}}},
              {"children", {{{"name", "Model"}, {"children", children}}}}}}};
}

inline FinalTargetsConfig::ThrowPowerItem Band(float max, int parts) {
    FinalTargetsConfig::ThrowPowerItem band;
    band.MaxPowerRatio = max;
    band.DestroyPartsCount = parts;
    band.FlyDuration = 0.5f;
    band.FlyMaxOffsetY = 2.0f;
    band.FlyOffsetCurve = engine::AnimationCurve(
        {{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.3f, 0.0f, 0.0f}});
    return band;
}

/// The game's content for persons, a second content folder with two targets (five and three parts), the
/// final's config with bands worth 0 (to 0.3), 2 (to 0.6) and 3 parts (to 1), saved game data, a level
/// object, a player with its body, and a catapult whose animator graph reports its show and throw.
class FinalFixture : public PersonFixture {
protected:
    FinalFixture() {
        m_data.LoadAll();
        m_gameData = m_data.GetGameData();
        OpenContent(StripMesh(40, true));
        m_targets.Catalog(
            {engine::testing::ContentFixture::Entry("Targets/Five", "Template", "five.json"),
             engine::testing::ContentFixture::Entry("Targets/Three", "Template", "three.json")});
        m_targets.WriteJson("five.json", TargetTemplate("Five", 5));
        m_targets.WriteJson("three.json", TargetTemplate("Three", 3));
        m_targetAssets = std::make_shared<engine::AssetDatabase>(m_targets.Dir());
        m_targetAssets->RegisterLoader(std::string(engine::TemplateAssetLoader::Type),
                                       std::make_shared<engine::TemplateAssetLoader>());
        m_engine.AddSystem(*m_targetAssets);
        m_finalConfig->m_throwPowerItems = {Band(0.3f, 0), Band(0.6f, 2), Band(1.0f, 3)};
        m_finalConfig->m_targetsAssetReferences = {engine::AssetReference("Targets/Five", m_targetAssets),
                                                   engine::AssetReference("Targets/Three", m_targetAssets)};
        m_finalConfig->m_destroySlowMoSmoothDurationIn = 0.2f;
        m_finalConfig->m_destroySlowMoSmoothDurationOut = 0.2f;
        m_finalConfig->m_destroySlowMoDuration = 0.2f;
        m_finalConfig->m_finalFinishDelay = 0.5f;
        m_config->m_timeShowAnnouncer = 0.5f;
        // Bound after installing: the final resolves it when it is injected.
        m_container->Bind<FinalTargetsConfig>().FromInstance(m_finalConfig);
        m_player = MakePlayer();
    }
    ~FinalFixture() override { m_engine.RemoveSystem(*m_targetAssets); }

    Player* MakePlayer() {
        engine::GameObject* object = engine::GameObject::Create("Player");
        auto* movement = object->AddComponent<PersonMovement>();
        auto* player = object->AddComponent<Player>();
        player->InjectDependencies(*m_container);
        player->m_movement = movement;
        GiveBody(*player);
        return player;
    }

    /// A new body for the player, as a level's start gives it one.
    void GiveBody(Player& player) {
        engine::GameObject* body = SpawnBody(player.GetTransform().Position());
        body->GetTransform().SetParent(&player.GetTransform(), true);
        player.m_personMesh = body->GetComponent<PersonMesh>();
        IKController* controller = player.m_personMesh->Controller();
        controller->m_rootRigidbody =
            body->GetTransform().Find("Root")->GetGameObject().GetComponent<engine::Rigidbody>();
    }

    /// One level's final: a catapult at the origin with its seat, jump point and lose anchor, and the target
    /// anchor 6 m along +x.
    RecordingFinalController* MakeFinal(engine::Transform* parent = nullptr) {
        engine::GameObject* root = engine::GameObject::Create("Final", parent);
        engine::GameObject* catapultObject = engine::GameObject::Create("Catapult", &root->GetTransform());
        auto* animator = catapultObject->AddComponent<engine::Animator>();
        animator->SetController(CatapultGraph());
        auto* catapultAnimator = catapultObject->AddComponent<CatapultAnimator>();
        catapultAnimator->m_animator = animator;
        auto* catapult = catapultObject->AddComponent<CatapultController>();
        catapult->m_catapultAnimator = catapultAnimator;
        catapult->m_personAnchorTransform = Point("Seat", catapultObject, {0.0f, 1.5f, 0.0f});
        catapult->m_startJumpPoint = Point("JumpPoint", catapultObject, {-1.0f, 0.0f, 0.0f});
        catapult->m_loseAnchorTransform = Point("Lose", catapultObject, {4.0f, -1.0f, 3.0f});
        catapult->m_repositionDuration = 0.2f;
        catapult->m_jumpDuration = 0.2f;
        auto* final = root->AddComponent<RecordingFinalController>();
        final->m_catapultController = catapult;
        final->m_finalTargetAnchor = Point("Target", root, {6.0f, 0.0f, 0.0f});
        final->InjectDependencies(*m_container);
        final->EventFinalFinished.Add([this](bool hit) { m_finished.push_back(hit); });
        return final;
    }

    static engine::Transform* Point(const std::string& name, engine::GameObject* parent,
                                    const glm::vec3& at) {
        engine::GameObject* object = engine::GameObject::Create(name, &parent->GetTransform());
        object->GetTransform().SetLocalPosition(at);
        return &object->GetTransform();
    }

    static std::shared_ptr<engine::AnimatorController> CatapultGraph() {
        std::string error;
        // "reset" leads back from every state, itself included, so it is always taken when set.
        const std::string kReset = R"({"to": "Reset", "conditions": [{"parameter": "reset"}]})";
        std::string text = R"({
          "parameters": [{"name": "reset", "type": "Trigger"}, {"name": "show", "type": "Trigger"},
                         {"name": "throw", "type": "Trigger"}],
          "clips": [{"name": "still", "length": 0.1},
                    {"name": "show", "length": 0.2, "events": [{"time": 0.18, "function": "OnAnimatorShowFinished"}]},
                    {"name": "throw", "length": 0.2, "events": [{"time": 0.18, "function": "OnAnimatorThrowFinished"}]}],
          "layers": [{"default": "Reset", "states": [
            {"name": "Reset", "clip": "still", "transitions": [RESET, {"to": "Show", "conditions": [{"parameter": "show"}]}]},
            {"name": "Show", "clip": "show", "transitions": [RESET, {"to": "Ready", "exitTime": 1.0}]},
            {"name": "Ready", "clip": "still", "transitions": [RESET, {"to": "Throw", "conditions": [{"parameter": "throw"}]}]},
            {"name": "Throw", "clip": "throw", "transitions": [RESET, {"to": "Thrown", "exitTime": 1.0}]},
            {"name": "Thrown", "clip": "still", "transitions": [RESET]}]}]})";
        for (std::size_t at = text.find("RESET"); at != std::string::npos; at = text.find("RESET")) {
            text.replace(at, 5, kReset);
        }
        auto graph = engine::AnimatorController::FromJson(nlohmann::json::parse(text), error);
        EXPECT_TRUE(graph.has_value()) << error;
        return std::make_shared<engine::AnimatorController>(std::move(*graph));
    }

    /// Plays one level's final up to the throw with the power ratio: set up, shown, seated, thrown.
    RecordingFinalController* PlayFinal(float power) {
        RecordingFinalController* final = MakeFinal();
        final->Init(true);
        final->ShowCatapult();
        final->ShowFinalTarget();
        Frames(40);
        bool seated = false;
        final->EventPlayerSitFinished.Add([&seated] { seated = true; });
        final->SetPlayer(m_player, true);
        Frames(40);
        EXPECT_TRUE(seated);
        final->ThrowPerson(power);
        return final;
    }

    /// Ends a level: the final goes with the level, the seated body with it, and the next level gives the
    /// player a new body.
    void EndLevel(RecordingFinalController* final) {
        final->Dispose();
        engine::Object::Destroy(&final->GetGameObject());
        Frames(1);
        m_player->GetTransform().SetPosition(glm::vec3(0.0f));
        GiveBody(*m_player);
    }

    framework::GameData& Data() { return m_gameData->Data(); }

    std::shared_ptr<engine::MemoryKeyValueStore> m_store = std::make_shared<engine::MemoryKeyValueStore>();
    framework::testing::DataStart m_data{m_store};
    engine::testing::ContentFixture m_targets;
    std::shared_ptr<engine::AssetDatabase> m_targetAssets;
    std::shared_ptr<FinalTargetsConfig> m_finalConfig = std::make_shared<FinalTargetsConfig>();
    Player* m_player = nullptr;
    std::vector<bool> m_finished;
};

} // namespace finaltest
