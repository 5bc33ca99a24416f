/*
 * Runs Animator components inside a real engine and checks what they do to transforms, registered
 * fields, messages and inverse kinematics. A test builds its graph from inline JSON through Graph,
 * hands it to the Animator with SetController and then steps the engine by fixed frames, so the
 * expected values follow from frame counts. The first frame enters the default state at time 0
 * without advancing the clip, which is why the sums use one frame fewer than were run. Small
 * Behaviour classes act as the message receiver, the frame-order probe and the IK listeners.
 */
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using engine::Animator;
using engine::GameObject;

// Malformed JSON throws out of parse. Text that parses but makes no controller fails the test with
// the reason left in error. The result is shared and const, so one graph can serve several
// animators, as in the paused-game test.
std::shared_ptr<const engine::AnimatorController> Graph(const char* text) {
    std::string error;
    auto controller = engine::AnimatorController::FromJson(nlohmann::json::parse(text), error);
    EXPECT_TRUE(controller.has_value()) << error;
    return std::make_shared<engine::AnimatorController>(std::move(*controller));
}

/// Counts the curtain-style end-of-clip message and drives a float through a curve.
class Curtain : public engine::Behaviour {
public:
    int finished = 0;
    float openness = 0.0f;
    void OpenFinished() { ++finished; }
};

// Both registrations run during static initialisation, before any test body. The type name is the
// first half of the curve property "Curtain.openness", and the message name is what the clip's
// event calls.
const auto regCurtain = engine::TypeRegistration<Curtain>("Curtain").Base<engine::Behaviour>();
const bool regCurtainMessages =
    engine::MessageTable::Register<Curtain>("OpenFinished", &Curtain::OpenFinished);

TEST(AnimatorComponentTest, EventsReachComponentsAndCurvesDriveTransformsAndFields) {
    // A curve addresses this setter as the component name, a dot and the property name. The setter
    // receives a plain Component, so the cast relies on "Curtain" being the registered name of
    // this very class.
    Animator::RegisterFloatProperty(
        "Curtain", "openness", [](engine::Component& c, float v) { static_cast<Curtain&>(c).openness = v; });
    engine::Engine engine; // 1/60 s frames
    GameObject* object = GameObject::Create("Curtain");
    auto* curtain = object->AddComponent<Curtain>();
    auto* animator = object->AddComponent<Animator>();
    // The tangents of 8 equal the slope 2 / 0.25, which makes the scale curve a straight line
    // whose value can be worked out for any frame. The openness curve is checked only past its
    // last key, so its shape in between does not matter.
    animator->SetController(Graph(R"({
      "clips": [{"name": "open", "length": 0.25,
                 "curves": [{"property": "localScale.y", "keys": [[0, 0, 8, 8], [0.25, 2, 8, 8]]},
                            {"property": "Curtain.openness", "keys": [[0, 0], [0.25, 1]]}],
                 "events": [{"time": 0.25, "function": "OpenFinished"}]}],
      "layers": [{"states": [{"name": "opening", "clip": "open"}]}]
    })"));
    engine.Run(8); // the first evaluation enters; seven more frames pass 0.1167 s
    // Seven frames at slope 8 give 7 / 60 * 8 = 0.933. The event at 0.25 s has not been reached
    // yet.
    EXPECT_NEAR(object->GetTransform().LocalScale().y, 2.0f * 7.0f / 60.0f / 0.25f, 1e-3f);
    EXPECT_EQ(curtain->finished, 0);
    // Seventeen frames after entry the clip is at 0.283 s, past its end. The event must have fired
    // once and not again on the following frames, while the curve holds its last key.
    engine.Run(10);
    EXPECT_EQ(curtain->finished, 1);
    EXPECT_FLOAT_EQ(curtain->openness, 1.0f);
}

TEST(AnimatorComponentTest, CanvasGroupAlphaCurvesFadeTheGroupWithinItsRange) {
    engine::Engine engine;
    GameObject* object = GameObject::Create("Panel");
    auto* group = object->AddComponent<engine::CanvasGroup>();
    auto* animator = object->AddComponent<Animator>();
    animator->SetController(Graph(R"({
      "clips": [{"name": "fade", "length": 0.2,
                 "curves": [{"property": "CanvasGroup.alpha", "keys": [[0, 1.5], [0.2, 0]]}]}],
      "layers": [{"states": [{"name": "fading", "clip": "fade"}]}]
    })"));
    // One frame after entry the curve is still above 1: on a straight line it would be at 1.5 * (1
    // - 1/12) = 1.375. The group therefore shows the clamp and not a key value.
    engine.Run(2);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f) << "an overshooting key is clamped";
    engine.Run(20);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
}

/// Sets a trigger in Update and reads the state in LateUpdate of the same frame.
class StateWatcher : public engine::Behaviour {
public:
    // Must be set before the next frame runs, because both callbacks use it without a check.
    Animator* animator = nullptr;
    std::string seenInLateUpdate;

protected:
    void Update() override { animator->SetTrigger("go"); }
    void LateUpdate() override { seenInLateUpdate = animator->GetCurrentStateInfo(0).name; }
};

TEST(AnimatorComponentTest, AnimatorsRunAfterUpdateAndBeforeLateUpdateAndResetWhenDisabled) {
    engine::Engine engine;
    GameObject* object = GameObject::Create("Body");
    auto* animator = object->AddComponent<Animator>();
    // No default state is named, so the first one listed, "a", is entered. State "b" has no way
    // out, so the trigger that Update sets again on later frames cannot move the graph on.
    animator->SetController(Graph(R"({"parameters": [{"name": "go"}],
      "layers": [{"states": [{"name": "a", "transitions": [{"to": "b", "conditions": [{"parameter": "go"}]}]},
                             {"name": "b"}]}]})"));
    auto* watcher = object->AddComponent<StateWatcher>();
    watcher->animator = animator;
    engine.Step(); // enters "a"
    // Update sets the trigger, the animator takes the transition and LateUpdate sees "b", all in
    // this one frame. An animator running before Update or after LateUpdate would show "a" here.
    engine.Step();
    EXPECT_EQ(watcher->seenInLateUpdate, "b");

    animator->SetKeepStateOnDisable(true);
    animator->SetEnabled(false);
    animator->SetEnabled(true);
    // Read without stepping in between, so "b" is the kept state and not one reached again.
    EXPECT_EQ(animator->GetCurrentStateInfo(0).name, "b");
    animator->SetKeepStateOnDisable(false);
    // The watcher has to be off for the next step; otherwise its Update would set the trigger
    // again while the graph is expected to rest in "a".
    watcher->SetEnabled(false);
    animator->SetEnabled(false);
    animator->SetEnabled(true);
    engine.Step();
    EXPECT_EQ(animator->GetCurrentStateInfo(0).name, "a") << "without keep-state, disabling resets the graph";
}

TEST(AnimatorComponentTest, AnUnscaledAnimatorPlaysOnWhileTheGameIsPaused) {
    engine::Engine engine; // 1/60 s frames
    // Tangents of 1 between (0, 0) and (1, 1) make the scale equal to the clip time in seconds.
    // Both animators share this graph, yet keep their own play time.
    const auto graph = Graph(R"({
      "clips": [{"name": "grow", "length": 1, "curves": [{"property": "localScale.x", "keys": [[0, 0, 1, 1], [1, 1, 1, 1]]}]}],
      "layers": [{"states": [{"name": "growing", "clip": "grow"}]}]
    })");
    GameObject* scaled = GameObject::Create("Scaled");
    scaled->AddComponent<Animator>()->SetController(graph);
    GameObject* unscaled = GameObject::Create("Unscaled");
    auto* animator = unscaled->AddComponent<Animator>();
    animator->SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    animator->SetController(graph);
    engine.Step(); // both enter at time 0
    engine.GetTime().SetTimeScale(0.0f);
    // With the time scale at 0 the scaled clip stays at 0, while the unscaled one gains 30 / 60 =
    // 0.5 s.
    engine.Run(30);
    EXPECT_FLOAT_EQ(scaled->GetTransform().LocalScale().x, 0.0f);
    EXPECT_NEAR(unscaled->GetTransform().LocalScale().x, 0.5f, 1e-4f);
    // Slowed down, the scaled one runs at the game's pace and the unscaled one at the clock's.
    engine.GetTime().SetTimeScale(0.5f);
    // Twelve frames are 0.2 s of clock time: the scaled clip gains half of that and reaches 0.1,
    // the unscaled one goes from 0.5 to 0.7.
    engine.Run(12);
    EXPECT_NEAR(scaled->GetTransform().LocalScale().x, 0.1f, 1e-4f);
    EXPECT_NEAR(unscaled->GetTransform().LocalScale().x, 0.7f, 1e-4f);
}

/// Reaches for a point with the left hand in every IK pass.
class Reacher : public engine::Behaviour, public engine::IAnimatorIkListener {
public:
    Animator* animator = nullptr;
    glm::vec3 target{0.0f};
    void OnAnimatorIK(int) override {
        // The goal needs both calls: the position says where, the weight of 1 asks for the full
        // reach. Weigher below covers a weight given alone.
        animator->SetIKPosition(engine::AvatarIKGoal::LeftHand, target);
        animator->SetIKPositionWeight(engine::AvatarIKGoal::LeftHand, 1.0f);
    }
};

/// Weights the left hand's goal in every IK pass without saying where it is.
class Weigher : public engine::Behaviour, public engine::IAnimatorIkListener {
public:
    Animator* animator = nullptr;
    void OnAnimatorIK(int) override { animator->SetIKPositionWeight(engine::AvatarIKGoal::LeftHand, 1.0f); }
};

// The arm starts straight along x from a shoulder at (0, 1, 0), with two bones of 0.5. The first
// target is (0.3, 0.6, 0.2) away from the shoulder, a distance of 0.7, so it lies within the reach
// of 1 and the hand can meet it exactly.
TEST(AnimatorComponentTest, IkPassMovesTheLimbToTheGoal) {
    engine::Engine engine;
    GameObject* body = GameObject::Create("Body");
    GameObject* hips = GameObject::Create("Hips", &body->GetTransform());
    GameObject* upper = GameObject::Create("UpperArm", &hips->GetTransform());
    upper->GetTransform().SetLocalPosition({0, 1, 0});
    GameObject* lower = GameObject::Create("LowerArm", &upper->GetTransform());
    lower->GetTransform().SetLocalPosition({0.5f, 0, 0});
    GameObject* hand = GameObject::Create("Hand", &lower->GetTransform());
    hand->GetTransform().SetLocalPosition({0.5f, 0, 0});

    auto* animator = body->AddComponent<Animator>();
    // The state has no clip, so no curve writes to the bones and the arm keeps the pose that the
    // IK pass gave it.
    animator->SetController(Graph(R"({"layers": [{"states": [{"name": "idle"}]}]})"));
    animator->SetBone(engine::HumanBodyBones::Hips, &hips->GetTransform());
    animator->SetBone(engine::HumanBodyBones::LeftUpperArm, &upper->GetTransform());
    animator->SetBone(engine::HumanBodyBones::LeftLowerArm, &lower->GetTransform());
    animator->SetBone(engine::HumanBodyBones::LeftHand, &hand->GetTransform());
    auto* reacher = body->AddComponent<Reacher>();
    reacher->animator = animator;
    reacher->target = {0.3f, 1.6f, 0.2f};
    engine.Step();
    EXPECT_LT(glm::length(hand->GetTransform().Position() - reacher->target), 1e-3f);
    EXPECT_EQ(animator->GetBoneTransform(engine::HumanBodyBones::Head), nullptr);

    const glm::vec3 reached = hand->GetTransform().Position();
    // The mirrored target is also 0.7 from the shoulder and 0.6 from the old one. It could be
    // reached, so a hand that stays put shows that the disabled listener was not called.
    reacher->target = {-0.3f, 1.6f, 0.2f};
    reacher->SetEnabled(false);
    engine.Run(2);
    EXPECT_LT(glm::length(hand->GetTransform().Position() - reached), 1e-5f)
        << "a switched-off listener sets no goal";

    // Reacher is still disabled, so the weight is the only thing set. If a missing position were
    // read as the origin, the hand would be pulled down towards it.
    auto* weigher = body->AddComponent<Weigher>();
    weigher->animator = animator;
    engine.Run(2);
    EXPECT_LT(glm::length(hand->GetTransform().Position() - reached), 1e-5f)
        << "a weight without a goal position leaves the limb where the animation put it";
}

} // namespace

namespace {

TEST(AnimatorComponentTest, ANewControllerAnnouncesItsMachineBeforeItRuns) {
    engine::Engine engine;
    auto* animator = GameObject::Create("Machine")->AddComponent<Animator>();
    std::vector<engine::AnimatorStateMachine*> made;
    // The handler is added before SetController, because the announcement comes during that call:
    // the count is checked without running a frame.
    animator->StateMachineCreated.Add([&made](engine::AnimatorStateMachine& machine) {
        made.push_back(&machine);
        EXPECT_FALSE(machine.HasStarted());
    });
    animator->SetController(Graph(R"({"layers": [{"states": [{"name": "idle"}]}]})"));
    ASSERT_EQ(made.size(), 1u);
    // Compared before the controller is taken away, while the announced machine is still the
    // animator's current one.
    EXPECT_EQ(made.front(), animator->StateMachine());
    animator->SetController(nullptr);
    EXPECT_EQ(made.size(), 1u) << "no machine, no announcement";
}

} // namespace
