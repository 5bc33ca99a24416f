/*
 * Runs a curtain panel with a small animator graph and checks that its flags, triggers and finish
 * events come in the right order. UpdatePanel sets the wanted state and a trigger, the animator
 * plays the matching clip, and an event at the clip's end calls back into the panel. The panel
 * then notifies its listeners and only afterwards changes IsShow. IsOpen, in contrast, follows the
 * data as soon as it is updated.
 */
#include "ui/transition/TransactPanel.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace ui {
namespace {

/// A curtain graph: "Close" plays 0.25 s and reports the close, "Open" plays 0.25 s and reports the open.
std::shared_ptr<engine::AnimatorController> CurtainGraph() {
    std::string error;
    // Each event sits at 0.25 s, the full length of its clip, and exitTime 1 leaves the state at
    // that same point. The event must therefore still fire in the step that ends the clip. The
    // function names have to match the panel's methods.
    auto controller = engine::AnimatorController::FromJson(nlohmann::json::parse(R"({
      "parameters": [{"name": "Open"}, {"name": "Close"}],
      "clips": [{"name": "close", "length": 0.25, "events": [{"time": 0.25, "function": "OnAnimatorCloseAnimationFinished"}]},
                {"name": "open", "length": 0.25, "events": [{"time": 0.25, "function": "OnAnimatorOpenAnimationFinished"}]}],
      "layers": [{"states": [
        {"name": "opened", "transitions": [{"to": "closing", "duration": 0, "conditions": [{"parameter": "Close"}]}]},
        {"name": "closing", "clip": "close", "transitions": [{"to": "closed", "duration": 0, "exitTime": 1}]},
        {"name": "closed", "transitions": [{"to": "opening", "duration": 0, "conditions": [{"parameter": "Open"}]}]},
        {"name": "opening", "clip": "open", "transitions": [{"to": "opened", "duration": 0, "exitTime": 1}]}]}]
    })"),
                                                           error);
    EXPECT_TRUE(controller) << error;
    return std::make_shared<engine::AnimatorController>(*controller);
}

TEST(TransactPanelTest, TheCurtainReportsCoveredAndOpenAfterItsAnimationsWithTheFlagChangedAfterTheEvent) {
    engine::Log::SetConsoleEnabled(false);
    engine::Engine engine;
    engine::GameObject* object = engine::GameObject::Create("Curtain");
    auto* curtain = object->AddComponent<TransactPanel>();
    auto* animator = object->AddComponent<engine::Animator>();
    animator->SetController(CurtainGraph());
    curtain->m_animator = animator;
    std::vector<std::string> events;
    // The recorded text depends on IsShow during the callback. Plain "close" means the flag was
    // still false, so it changes after the event; for the open event the flag must still be true.
    curtain->EventCloseAnimationFinished.Add(
        [&](TransactPanel& panel) { events.push_back(panel.IsShow() ? "close while covered" : "close"); });
    curtain->EventOpenAnimationFinished.Add(
        [&](TransactPanel& panel) { events.push_back(panel.IsShow() ? "open" : "open while open"); });

    // The graph starts in "opened". Had this call set Close, the 30 frames, 0.5 s, would be enough
    // to play the 0.25 s clip and record an event.
    curtain->Initialize(std::make_shared<TransactData>(false));
    engine.Run(30);
    EXPECT_TRUE(events.empty()) << "the first show sets no trigger";

    curtain->UpdatePanel(std::make_shared<TransactData>(false));
    // Repeating the same update must not lead to a second close: the list below holds exactly one
    // entry.
    curtain->UpdatePanel(std::make_shared<TransactData>(false));
    EXPECT_FALSE(curtain->IsShow());
    EXPECT_FALSE(curtain->IsOpen());
    // A step of zero length lets the animator act on the trigger without playing any of the clip,
    // so the state can be read right at its start.
    animator->Update(0.0f);
    EXPECT_EQ(animator->GetCurrentStateInfo(0).name, "closing") << "the update set the Close trigger";
    engine.Run(30);
    EXPECT_EQ(events, std::vector<std::string>{"close"});
    EXPECT_TRUE(curtain->IsShow());

    curtain->UpdatePanel(std::make_shared<TransactData>(true));
    EXPECT_TRUE(curtain->IsOpen());
    animator->Update(0.0f);
    EXPECT_EQ(animator->GetCurrentStateInfo(0).name, "opening") << "the update set the Open trigger";
    engine.Run(30);
    EXPECT_EQ(events, (std::vector<std::string>{"close", "open"}));
    EXPECT_FALSE(curtain->IsShow());
}

TEST(TransactPanelTest, DataReadsAsItsFlag) {
    EXPECT_EQ(TransactData(true).ToString(), "[TransactData IsOpen=True]");
    // Default data means closed.
    EXPECT_EQ(TransactData().ToString(), "[TransactData IsOpen=False]");
}

TEST(TransactPanelTest, UpdatingPutsTheCurtainAboveItsSiblings) {
    engine::Log::SetConsoleEnabled(false);
    engine::Engine engine;
    engine::GameObject* layer = engine::GameObject::Create("Layer");
    engine::GameObject* object = engine::GameObject::Create("Curtain", &layer->GetTransform());
    // Created after the curtain, this sibling takes index 1 and leaves the curtain at 0. The
    // update must move the curtain to the last place, index 1.
    engine::GameObject::Create("Other", &layer->GetTransform());
    auto* curtain = object->AddComponent<TransactPanel>();
    curtain->m_animator = object->AddComponent<engine::Animator>();
    curtain->UpdatePanel(std::make_shared<TransactData>(false));
    EXPECT_EQ(object->GetTransform().SiblingIndex(), 1);
}

} // namespace
} // namespace ui
