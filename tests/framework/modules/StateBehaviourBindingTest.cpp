/*
 * Checks that a behaviour on an animator state is bound in the scene's container and receives its
 * service, whichever comes first, the animation graph or the finished container. Each round builds
 * a root with an animator below it, binds one service, installs the container and then looks the
 * behaviour up from both sides.
 */
#include "ModuleFixture.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/di/IInjectable.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace framework::testing {
namespace {

/// A state's logic that takes a service from the scene's container.
class ServedState : public engine::StateMachineBehaviour, public engine::IInjectable {
public:
    // TryResolve leaves served null when nothing is bound, so a non-null pointer proves that
    // injection ran against the right container.
    void InjectDependencies(engine::DiContainer& container) override {
        served = container.TryResolve<Served>();
    }
    struct Served {};
    std::shared_ptr<Served> served;
};

// The graph's JSON names the class by this string, so the two must stay equal.
const auto regServedState = engine::TypeRegistration<ServedState>("ServedState")
                                .Base<engine::StateMachineBehaviour>()
                                .Interface<engine::IInjectable>();

std::shared_ptr<const engine::AnimatorController> ServedGraph() {
    std::string error;
    auto controller = engine::AnimatorController::FromJson(
        nlohmann::json::parse(R"({"layers": [{"states": [{"name": "a", "behaviours": ["ServedState"]}]}]})"),
        error);
    return std::make_shared<engine::AnimatorController>(std::move(*controller));
}

class StateBehaviourBindingTest : public ModuleFixture {};

TEST_F(StateBehaviourBindingTest, BehavioursAreBoundAndInjectedWhenTheirGraphArrivesAfterTheScene) {
    for (const bool graphFirst : {true, false}) {
        engine::GameObject* root = Root<TestModule>("Scene");
        auto* animator =
            engine::GameObject::Create("States", &root->GetTransform())->AddComponent<engine::Animator>();
        if (graphFirst) {
            animator->SetController(ServedGraph());
        }
        auto container = m_app->CreateSubContainer("Scene");
        container->Bind<ServedState::Served>().FromInstance(std::make_shared<ServedState::Served>());
        // The root is handed over before FinishInstall. In the first round the animator already
        // has its behaviours here, in the second it has none yet.
        LoadModuleSceneCommand::ExtraBindingsFromSceneObjects(*container, {root});
        container->FinishInstall();
        if (!graphFirst) {
            // The graph was still loading while the scene's container installed.
            animator->SetController(ServedGraph());
        }
        auto* state = animator->StateMachine()->GetBehaviour<ServedState>();
        ASSERT_NE(state, nullptr);
        EXPECT_NE(state->served, nullptr) << (graphFirst ? "graph first" : "graph later");
        // The container must hand out the very object the animator runs, not a second instance of
        // the class.
        EXPECT_EQ(container->TryResolve<ServedState>().get(), state);
        container->Dispose();
    }
}

} // namespace
} // namespace framework::testing
