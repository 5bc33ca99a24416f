/*
 * Runs AnimatorStateMachine on graphs written as inline JSON, without an engine or a scene. Load
 * turns the text into a controller, and the tests move time forward by passing seconds to Update,
 * where the first call enters the start state and later calls evaluate transitions. Behaviours
 * named in a graph are found through the type registry and write to one shared journal, which
 * AnimatorTest clears before each test. The last tests look at the controller alone: its curves,
 * its error messages and its handling of unknown behaviour types.
 */
#include "engine/anim/AnimatorStateMachine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using engine::AnimatorStateInfo;
using engine::AnimatorStateMachine;

// The tests never hold the behaviour objects that a graph creates, so the hooks report through
// this shared list. It is built on first use and outlives each test.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

/// Writes every hook into the journal.
class RecordingBehaviour : public engine::StateMachineBehaviour {
public:
    void OnStateEnter(AnimatorStateMachine&, const AnimatorStateInfo& state, int) override {
        Journal().push_back("enter " + state.name);
    }
    void OnStateExit(AnimatorStateMachine&, const AnimatorStateInfo& state, int) override {
        Journal().push_back("exit " + state.name);
    }
};

/// Sets "go" as soon as its state is entered.
class EagerBehaviour : public RecordingBehaviour {
public:
    void OnStateEnter(AnimatorStateMachine& animator, const AnimatorStateInfo& state, int layer) override {
        // Records the entry first, then sets the trigger while the machine is still inside Update.
        RecordingBehaviour::OnStateEnter(animator, state, layer);
        animator.SetTrigger("go");
    }
};

// Registered during static initialization, before any test runs, under the names the graphs use in
// their behaviours lists. The objects themselves are not read again.
const auto regRecording =
    engine::TypeRegistration<RecordingBehaviour>("RecordingBehaviour").Base<engine::StateMachineBehaviour>();
const auto regEager = engine::TypeRegistration<EagerBehaviour>("EagerBehaviour").Base<RecordingBehaviour>();

// Expects a valid graph: a graph error fails the test with its message, and malformed JSON makes
// parse throw.
std::shared_ptr<const engine::AnimatorController> Load(const char* text) {
    std::string error;
    auto controller = engine::AnimatorController::FromJson(nlohmann::json::parse(text), error);
    EXPECT_TRUE(controller.has_value()) << error;
    return std::make_shared<engine::AnimatorController>(std::move(*controller));
}

// State b has no transitions, so a "go" set while b is current stays set. Tests use this to tell a
// consumed trigger from a waiting one.
const char* kTwoStates = R"({
  "name": "test",
  "parameters": [
    {"name": "go", "type": "Trigger"}, {"name": "count", "type": "Int", "default": 2},
    {"name": "flag", "type": "Bool"}, {"name": "speed", "type": "Float", "default": 0.5}
  ],
  "layers": [{"default": "a", "states": [
    {"name": "a", "behaviours": ["RecordingBehaviour"], "transitions": [{"to": "b", "conditions": [{"parameter": "go"}]}]},
    {"name": "b", "behaviours": ["RecordingBehaviour"]}
  ]}]
})";

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override { Journal().clear(); }
};

TEST_F(AnimatorTest, ExitOfPreviousIsReportedBeforeEntryOfNext) {
    AnimatorStateMachine animator(Load(kTwoStates));
    // A step of zero seconds is enough to enter the default state, which gives the first journal
    // entry, "enter a".
    animator.Update(0.0f);
    animator.SetTrigger("go");
    animator.Update(0.1f);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"enter a", "exit a", "enter b"}));
    EXPECT_EQ(animator.GetCurrentStateInfo(0).name, "b");
    EXPECT_FALSE(animator.IsTriggerSet("go")) << "a transition consumes its trigger";
}

TEST_F(AnimatorTest, TriggerSetAtSpeedZeroIsTakenOnNextUpdate) {
    AnimatorStateMachine animator(Load(kTwoStates));
    // At speed zero no time passes in the graph, yet the transition is taken, because it depends
    // on its condition and has no exit time. The time in b therefore stays 0.
    animator.SetSpeed(0.0f);
    animator.Update(0.1f);
    animator.SetTrigger("go");
    animator.Update(0.1f);
    EXPECT_EQ(animator.GetCurrentStateInfo(0).name, "b");
    EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo(0).normalizedTime, 0.0f);
}

TEST_F(AnimatorTest, UnconsumedTriggerPersistsUntilConsumedOrReset) {
    AnimatorStateMachine animator(Load(kTwoStates));
    animator.Update(0.0f);
    // Moves to b directly, where nothing can consume the trigger, so it survives both updates.
    animator.Play("b");
    animator.SetTrigger("go");
    animator.Update(0.1f);
    animator.Update(0.1f);
    EXPECT_TRUE(animator.IsTriggerSet("go"));
    // Back in a, the waiting trigger is used by the next update and leads to b.
    animator.Play("a");
    animator.Update(0.1f);
    EXPECT_EQ(animator.GetCurrentStateInfo(0).name, "b");
    // The earlier trigger has been consumed, so it is set again to give ResetTrigger something to
    // clear. With it cleared, a stays current.
    animator.SetTrigger("go");
    animator.ResetTrigger("go");
    animator.Play("a");
    animator.Update(0.1f);
    EXPECT_EQ(animator.GetCurrentStateInfo(0).name, "a");
}

TEST_F(AnimatorTest, TriggerSetInEnterHookFiresOnTheNextEvaluation) {
    AnimatorStateMachine animator(Load(R"({
      "parameters": [{"name": "go"}],
      "layers": [{"states": [
        {"name": "a", "behaviours": ["EagerBehaviour"], "transitions": [{"to": "b", "conditions": [{"parameter": "go"}]}]},
        {"name": "b", "behaviours": ["RecordingBehaviour"]}
      ]}]
    })"));
    // Entering a sets "go" within this update, but the transition waits for the next one: a single
    // Update does not both enter the start state and leave it. The layer names no default, so its
    // first state is the start.
    animator.Update(0.0f);
    EXPECT_EQ(animator.GetCurrentStateInfo(0).name, "a");
    animator.Update(0.0f);
    EXPECT_EQ(animator.GetCurrentStateInfo(0).name, "b");
}

// One row of the table below: the condition to write into the graph and whether it should let the
// transition through. If and IfNot test a Bool, so their rows just pass 0 as the threshold.
struct ConditionCase {
    const char* mode;
    const char* parameter;
    float threshold;
    bool expected;
};

// GoogleTest finds this by argument-dependent lookup and uses it to show the case in its output.
// It must stay in the same namespace as ConditionCase; otherwise the raw bytes are printed.
void PrintTo(const ConditionCase& c, std::ostream* out) {
    *out << c.mode << " " << c.parameter << " " << c.threshold;
}

class AnimatorConditionTest : public ::testing::TestWithParam<ConditionCase> {};

TEST_P(AnimatorConditionTest, EachConditionKindGatesTheTransition) {
    const ConditionCase c = GetParam();
    // The case is spliced into the JSON as text. std::to_string writes 0.6f as 0.600000, which is
    // a valid JSON number.
    const std::string text = std::string(R"({
      "parameters": [{"name": "count", "type": "Int", "default": 2}, {"name": "flag", "type": "Bool", "default": true},
                     {"name": "ratio", "type": "Float", "default": 0.5}],
      "layers": [{"states": [
        {"name": "a", "transitions": [{"to": "b", "conditions": [{"mode": ")") +
                             c.mode + R"(", "parameter": ")" + c.parameter + R"(", "threshold": )" +
                             std::to_string(c.threshold) + R"(}]}]},
        {"name": "b"}]}]})";
    AnimatorStateMachine animator(Load(text.c_str()));
    // The first update enters a and the second evaluates its transition, so the state is b only if
    // the condition held.
    animator.Update(0.0f);
    animator.Update(0.0f);
    EXPECT_EQ(animator.GetCurrentStateInfo(0).name == "b", c.expected) << c.mode << " " << c.parameter;
}

// The graph's defaults are count 2, flag true and ratio 0.5. The rows at the boundary show that
// Greater and Less are strict: count 2 against threshold 2 passes neither. Less with ratio
// compares 0.5 with 0.6 and passes.
INSTANTIATE_TEST_SUITE_P(
    Modes, AnimatorConditionTest,
    ::testing::Values(ConditionCase{"If", "flag", 0, true}, ConditionCase{"IfNot", "flag", 0, false},
                      ConditionCase{"Greater", "count", 1, true}, ConditionCase{"Greater", "count", 2, false},
                      ConditionCase{"Less", "ratio", 0.6f, true}, ConditionCase{"Less", "count", 2, false},
                      ConditionCase{"Equals", "count", 2, true}, ConditionCase{"Equals", "count", 0, false},
                      ConditionCase{"NotEqual", "count", 0, true},
                      ConditionCase{"NotEqual", "count", 2, false}));

TEST_F(AnimatorTest, ExitTimeAndClipEventsFollowTheClip) {
    AnimatorStateMachine animator(Load(R"({
      "clips": [{"name": "open", "length": 0.5, "events": [{"time": 0.5, "function": "OpenFinished"}]},
                {"name": "spin", "length": 0.2, "loop": true, "events": [{"time": 0.1, "function": "Tick"}]}],
      "layers": [{"states": [
        {"name": "show", "clip": "open", "transitions": [{"to": "idle", "exitTime": 1.0}]},
        {"name": "idle", "clip": "spin"}]}]
    })"));
    std::vector<std::string> events;
    animator.SetEventSink([&](const engine::AnimationEvent& e) { events.push_back(e.functionName); });
    animator.Update(0.0f);
    // 0.3 s of a 0.5 s clip is 0.6 of its length, short of both the exit time 1.0 and the event at
    // 0.5 s.
    animator.Update(0.3f);
    EXPECT_EQ(animator.GetCurrentStateInfo(0).name, "show");
    EXPECT_TRUE(events.empty());
    // The total is now 0.5 s, the end of the clip. The event placed there must still fire although
    // the same update leaves the state.
    animator.Update(0.2f);
    EXPECT_EQ(events, std::vector<std::string>{"OpenFinished"});
    EXPECT_EQ(animator.GetCurrentStateInfo(0).name, "idle");
    animator.Update(0.45f); // two loops of the spin pass 0.1 and 0.3
    // A third Tick would come at 0.5 s, beyond the 0.45 s played.
    EXPECT_EQ(events, (std::vector<std::string>{"OpenFinished", "Tick", "Tick"}));
}

TEST_F(AnimatorTest, AnyStateTransitionAndParameterDefaultsOnRebind) {
    AnimatorStateMachine animator(Load(R"({
      "parameters": [{"name": "reset"}, {"name": "n", "type": "Int", "default": 3}],
      "layers": [{"default": "a", "anyState": [{"to": "a", "conditions": [{"parameter": "reset"}]}],
                  "states": [{"name": "a", "transitions": [{"to": "b", "exitTime": 0.5}]}, {"name": "b"}]}]
    })"));
    animator.Update(0.0f);
    // State a has no clip, and 0.6 s still takes it past its exit time of 0.5.
    animator.Update(0.6f);
    EXPECT_EQ(animator.GetCurrentStateInfo(0).name, "b");
    // State b has no transitions of its own, so only the anyState entry can lead back to a. The
    // step of zero seconds leaves a at its start, well before its exit time.
    animator.SetTrigger("reset");
    animator.Update(0.0f);
    EXPECT_EQ(animator.GetCurrentStateInfo(0).name, "a");
    animator.SetInteger("n", 9);
    // Rebind puts the parameter back to its default, 3 instead of 9, and the machine counts as not
    // started again.
    animator.Rebind();
    EXPECT_EQ(animator.GetInteger("n"), 3);
    EXPECT_FALSE(animator.HasStarted());
}

TEST(AnimatorControllerTest, ClipCurvesAreReadAndSampledInClipTime) {
    auto controller = Load(R"({
      "clips": [{"name": "pop", "length": 0.5, "loop": true,
                 "curves": [{"path": "Icon", "property": "localScale.x", "keys": [[0, 0], [0.5, 1, 2, 2]]}]}],
      "layers": [{"states": [{"name": "a", "clip": "pop"}]}]
    })");
    const engine::AnimationClip& clip = controller->clips.front();
    ASSERT_EQ(clip.curves.size(), 1u);
    EXPECT_EQ(clip.curves[0].path, "Icon");
    // The clip loops every 0.5 s, so 0.75 s wraps to 0.25 s. Evaluate below is given a time within
    // the clip, and at the second key's time it returns that key's value, 1.
    EXPECT_FLOAT_EQ(clip.LocalTime(0.75f), 0.25f);
    EXPECT_FLOAT_EQ(clip.curves[0].curve.Evaluate(0.5f), 1.0f);
}

// Each graph has one fault. FromJson must return an empty result and describe the fault in error
// instead of throwing.
TEST(AnimatorControllerTest, BadGraphsNameTheField) {
    struct Case {
        const char* json;
        const char* error;
    };
    const Case cases[] = {
        {R"({"layers": [{"states": [{"name": "a", "transitions": [{"to": "zzz"}]}]}]})",
         "layers[0].states[0].transitions[0].to: no state named 'zzz'"},
        {R"({"parameters": [{"name": "p", "type": "Colour"}]})",
         "parameters[0].type: unknown parameter type"},
        {R"({"layers": [{"states": [{"name": "a", "speed": "fast"}]}]})",
         "layers[0].states[0].speed: expected a number"},
        {R"({"layers": [{"states": [{"name": "a", "transitions": [{"to": "a", "conditions": [{"parameter": "x"}]}]}]}]})",
         "no parameter named 'x'"},
        {R"({"layers": [{"default": "b", "states": [{"name": "a"}]}]})",
         "layers[0].default: no state named 'b'"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(engine::AnimatorController::FromJson(nlohmann::json::parse(c.json), error).has_value());
        // Searches for the text within the message, so a case may give only part of it; the 'x'
        // case leaves out the path of the field.
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST(AnimatorControllerTest, UnknownBehaviourTypeIsLoggedAndSkipped) {
    // The capture must exist before the graph is loaded and the machine is built, or the error
    // would be missed. Unlike the faults above, an unknown behaviour type does not fail the graph:
    // Load still succeeds and the behaviour is left out.
    engine::LogCapture capture;
    AnimatorStateMachine animator(
        Load(R"({"name": "g", "layers": [{"states": [{"name": "a", "behaviours": ["Nope"]}]}]})"));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "'Nope' is not a known state behaviour type"));
    EXPECT_TRUE(animator.Behaviours().empty());
}

} // namespace
