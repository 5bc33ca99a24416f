/*
 * Checks how an Animator fades between two states, how parameters are reached by hash, and how an
 * object template fills in the Animator's fields. The fixture steps a manual clock by 0.1 s a
 * frame and settles the arm in "stand" before a test starts, so fade weights come out as simple
 * fractions. The fade test triggers the transition with a duration and samples the transforms
 * along the way; the snap test takes the one without. The template test stands apart from the
 * fixture and reuses its graph only to initialise the animator.
 */
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/time/ManualClock.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using namespace engine;

// Fails the calling test with the parser's reason when the text is valid JSON but not a valid
// graph; malformed JSON throws before that.
std::shared_ptr<const AnimatorController> Graph(const char* text) {
    std::string error;
    auto controller = AnimatorController::FromJson(nlohmann::json::parse(text), error);
    EXPECT_TRUE(controller.has_value()) << error;
    return std::make_shared<AnimatorController>(std::move(*controller));
}

/// An arm that stands, or swings on "go" with a fade of 0.4 s: x from 0 to 2 and the elbow from 350 to 30
/// degrees; the hand's reach is driven only by the swing.
const char* const kArm = R"({
  "parameters": [{"name": "go", "type": "Trigger"}, {"name": "held", "type": "Bool"}],
  "clips": [
    {"name": "stand", "curves": [{"path": "Arm", "property": "localPosition.x", "keys": [[0, 0]]},
                                 {"path": "Arm", "property": "localEulerAngles.z", "keys": [[0, 350]]}]},
    {"name": "swing", "curves": [{"path": "Arm", "property": "localPosition.x", "keys": [[0, 2]]},
                                 {"path": "Arm", "property": "localEulerAngles.z", "keys": [[0, 30]]},
                                 {"path": "Arm/Hand", "property": "localPosition.y", "keys": [[0, 1]]}]}
  ],
  "layers": [{"default": "stand", "states": [
    {"name": "stand", "clip": "stand", "transitions": [
      {"to": "swing", "duration": 0.4, "conditions": [{"parameter": "go"}]},
      {"to": "swing", "conditions": [{"parameter": "held"}]}]},
    {"name": "swing", "clip": "swing"}
  ]}]
})";

class CrossFadeTest : public ::testing::Test {
protected:
    // The clock gives frames of exactly 0.1 s, so the 0.4 s fade spans four frames after the one
    // that starts it.
    CrossFadeTest() : engine(std::make_unique<ManualClock>(0.1f)) {
        body = GameObject::Create("Body");
        arm = &GameObject::Create("Arm", &body->GetTransform())->GetTransform();
        hand = &GameObject::Create("Hand", arm)->GetTransform();
        // A height of 3 matches neither zero nor the swing clip's 1, so a fade that starts from
        // the hand's own place can be told from one that starts at a default.
        hand->SetLocalPosition({0.0f, 3.0f, 0.0f});
        animator = body->AddComponent<Animator>();
        animator->SetController(Graph(kArm));
        // The graph enters "stand" here, so a trigger set by a test is met by a running state.
        engine.Run(2);
    }

    Engine engine;
    // These pointers only refer to objects made in the constructor; the fixture does not delete
    // them.
    GameObject* body = nullptr;
    Transform* arm = nullptr;
    Transform* hand = nullptr;
    Animator* animator = nullptr;
};

TEST_F(CrossFadeTest, HalfwayThroughAFadeEveryValueIsHalfwayTheShortWayRound) {
    animator->SetTrigger(AnimatorStringToHash("go"));
    engine.Run(1); // the transition is taken: the fade starts at weight 0
    EXPECT_NEAR(arm->LocalPosition().x, 0.0f, 1e-4f);
    EXPECT_TRUE(animator->IsInTransition(0));
    // Weight is 0.2 / 0.4 = 0.5, so x is halfway from 0 to 2, and the hand is halfway from 3 to 1.
    engine.Run(2); // 0.2 s of 0.4
    EXPECT_NEAR(arm->LocalPosition().x, 1.0f, 1e-4f);
    // 350 to 30 degrees goes through 0: halfway is 10, not 190.
    EXPECT_NEAR(glm::degrees(glm::eulerAngles(arm->LocalRotation()).z), 10.0f, 1e-2f);
    // The stand clip does not drive the hand: it moves from where the fade found it.
    EXPECT_NEAR(hand->LocalPosition().y, 2.0f, 1e-4f);
    // Four frames after the start the fade has used its 0.4 s: the transition is over and the
    // values are those of the swing clip alone.
    engine.Run(2);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_NEAR(arm->LocalPosition().x, 2.0f, 1e-4f);
    EXPECT_NEAR(hand->LocalPosition().y, 1.0f, 1e-4f);
}

TEST_F(CrossFadeTest, ATransitionWithoutADurationSnapsAndHashesReachParameters) {
    // "go" stays unset, so the first transition is passed over and the second, which has no
    // duration, is taken. One frame is enough to bring x from 0 to 2.
    animator->SetBool(AnimatorStringToHash("held"), true);
    EXPECT_TRUE(animator->GetBool(AnimatorStringToHash("held")));
    engine.Run(1);
    EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("swing"));
    EXPECT_NEAR(arm->LocalPosition().x, 2.0f, 1e-4f);

    // The capture has to exist before the call that warns. "jump" is not a parameter of the graph,
    // and a hash cannot be turned back into a name, so the warning speaks of the hash.
    LogCapture capture;
    animator->SetTrigger(AnimatorStringToHash("jump"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "has no parameter of hash"));
}

TEST(AnimatorFieldsTest, ATemplateSetsTheBoneMapKeepStateAndUpdateMode) {
    Engine engine;
    // The reference to "grip" stands ahead of the child that carries this id, so it can be
    // resolved only once the whole tree is known. Hips, Head and LeftHand can be found by name,
    // and LeftHand also has an entry of its own.
    const char* const body = R"({"root": {"name": "Body", "components": [
      {"type": "Animator", "fields": {"keepStateOnDisable": true, "updateMode": "UnscaledTime", "bonesByName": true,
        "bones": [{"bone": "LeftHand", "transform": {"$ref": "grip"}}]}}],
      "children": [{"name": "Hips", "children": [{"name": "Head"}, {"name": "LeftHand"}, {"name": "Grip", "id": "grip"}]}]}})";
    std::string error;
    const auto figure = ObjectTemplate::Read(nlohmann::json::parse(body), "body.json", error);
    ASSERT_TRUE(figure) << error;
    GameObject* root = figure->Instantiate();
    auto* animator = root->GetComponent<Animator>();
    EXPECT_TRUE(animator->KeepStateOnDisable());
    EXPECT_EQ(animator->UpdateMode(), AnimatorUpdateMode::UnscaledTime);
    EXPECT_EQ(animator->GetBoneTransform(HumanBodyBones::Hips), root->GetTransform().Find("Hips"));
    EXPECT_EQ(animator->GetBoneTransform(HumanBodyBones::Head), root->GetTransform().Find("Hips/Head"));
    // The map's own entry wins over the name.
    EXPECT_EQ(animator->GetBoneTransform(HumanBodyBones::LeftHand), root->GetTransform().Find("Hips/Grip"));
    // No object is named RightHand and the map has no entry for it, so the lookup gives null.
    EXPECT_EQ(animator->GetBoneTransform(HumanBodyBones::RightHand), nullptr);
    // The bone map makes the figure human before it has a controller, whereas being initialised
    // waits for SetController.
    EXPECT_TRUE(animator->IsHuman());
    EXPECT_FALSE(animator->IsInitialized());
    animator->SetController(Graph(kArm));
    EXPECT_TRUE(animator->IsInitialized());
}

} // namespace
