/*
 * Plays the splash as one pass through an animator graph: Initialize activates the object and
 * starts a routine that secures a graph, fires the "show" trigger and waits until the first layer
 * is back in "default". The graph is the animator's own or, failing that, one loaded by key from a
 * JSON text asset. An absent animator or an unfit graph is logged and ends the routine early, so
 * start-up continues without a splash.
 */
#include "framework/loading/SplashScreenController.h"

#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/json/JsonText.h"
#include "engine/log/Log.h"
#include "engine/scene/FieldRegistration.h"
#include "framework/loading/StepDeadline.h"
#include "framework/utils/BehaviourExtension.h"

namespace framework {

namespace {
const auto registration =
    engine::TypeRegistration<SplashScreenController>("SplashScreenController").Base<engine::Behaviour>();
const auto fields = engine::FieldRegistration<SplashScreenController>()
                        .Field("m_screenTime", &SplashScreenController::m_screenTime)
                        .Field("m_animator", &SplashScreenController::m_animator)
                        .Field("m_timeout", &SplashScreenController::m_timeout)
                        .Field("m_animatorGraph", &SplashScreenController::m_animatorGraph);
} // namespace

void SplashScreenController::Initialize() {
    GetGameObject().SetActive(true);
    m_showScreensRoutine = StartRoutine(ShowScreensRoutine());
}

engine::Routine SplashScreenController::ShowScreensRoutine() {
    engine::Animator* animator = m_animator.Get();
    if (animator == nullptr) {
        engine::Log::Error(
            "SplashScreenController: ShowScreensRoutine: no animator is set, the splash is skipped");
        co_return;
    }
    // A controller already on the animator wins; the keyed graph is only a fallback.
    if (animator->Controller() == nullptr && m_animatorGraph.RuntimeKeyIsValid()) {
        co_await LoadAnimatorGraph();
        // Fetched again because the animator may have been destroyed while the asset loaded, which
        // would leave the earlier pointer dangling.
        animator = m_animator.Get();
        if (animator == nullptr) {
            co_return;
        }
    }
    // Also catches a failed load: the animator then still has no controller and is reported as "no
    // graph", so LoadAnimatorGraph needs no result.
    if (!FollowsTheSplashContract(*animator)) {
        co_return;
    }
    // Plays an animation authored to last one second over m_screenTime: 2 seconds gives speed 0.5.
    // Zero or less falls back to normal speed.
    animator->SetSpeed(m_screenTime > 0.0f ? 1.0f / m_screenTime : 1.0f);
    animator->SetTrigger("show");
    StepDeadline deadline(m_timeout);
    // Waits a frame before the first test, since the animator may still be in "default" right
    // after SetTrigger and the splash would end before it began. The loop goes through the handle,
    // so a destroyed animator ends it too.
    do {
        co_await engine::NextFrame();
    } while (m_animator && m_animator->GetCurrentStateInfo(0).name != "default" &&
             !deadline.Passed("SplashScreenController: ShowScreensRoutine: the splash animation"));
}

engine::Routine SplashScreenController::LoadAnimatorGraph() {
    auto handle = m_animatorGraph.LoadAssetAsync<engine::TextAsset>();
    co_await engine::WaitUntilDone(handle);
    const auto text = handle.Result();
    // Three cases meet here: no asset gives a null value, bad text a discarded one, and neither
    // reaches FromJson. The error text is set beforehand to fit those two.
    const nlohmann::json json = text ? engine::ParseJsonOrDiscarded(text->Text()) : nlohmann::json();
    std::string error = text ? "not JSON" : "the asset did not load";
    std::optional<engine::AnimatorController> graph = json.is_discarded() || json.is_null()
                                                          ? std::nullopt
                                                          : engine::AnimatorController::FromJson(json, error);
    if (!graph) {
        engine::Log::Error("SplashScreenController: LoadAnimatorGraph: '" + m_animatorGraph.RuntimeKey() +
                           "': " + error);
        co_return;
    }
    if (engine::Animator* animator = m_animator.Get()) {
        animator->SetController(std::make_shared<const engine::AnimatorController>(std::move(*graph)));
    }
}

// Checks the names ShowScreensRoutine relies on. Both shortcomings are gathered into one message,
// such as "no trigger 'show' and no state 'default' on its first layer".
bool SplashScreenController::FollowsTheSplashContract(const engine::Animator& animator) const {
    const engine::AnimatorController* graph = animator.Controller();
    std::string missing;
    if (graph == nullptr) {
        missing = "no graph";
    } else {
        const engine::AnimatorParameter* show = graph->FindParameter("show");
        if (show == nullptr || show->type != engine::AnimatorParameterType::Trigger) {
            missing = "no trigger 'show'";
        }
        // The first layer is the one that counts, as the wait reads the state of layer 0.
        if (graph->layers.empty() || graph->layers.front().FindState("default") == nullptr) {
            missing += std::string(missing.empty() ? "" : " and ") + "no state 'default' on its first layer";
        }
    }
    if (missing.empty()) {
        return true;
    }
    // Without them the splash could never end; it is skipped and start-up goes on.
    const std::string source = m_animatorGraph.RuntimeKeyIsValid()
                                   ? "the graph '" + m_animatorGraph.RuntimeKey() + "'"
                                   : "the animator of '" + animator.GetGameObject().Name() + "'";
    engine::Log::Error("SplashScreenController: " + source + " has " + missing + "; the splash is skipped");
    return false;
}

// CoreLoader calls this even when it skipped Initialize, so the routine handle may never have been
// set.
void SplashScreenController::DeInitialize() {
    BehaviourExtension::TryStopRoutine(*this, m_showScreensRoutine);
    GetGameObject().SetActive(false);
}

} // namespace framework
