/*
 * Answers bridge calls made by class and method name, and plays the part of the platform's delayed
 * video callbacks. CallStatic records a call and lets Answer reply from the settings; an "openAd"
 * also queues a pending answer. Update counts the queue down frame by frame and sends each due
 * result back through the same bridge.
 */
#include "publisher/simulated/SimulatedPlatformSide.h"

#include "engine/core/Engine.h"
#include "engine/time/Time.h"

#include <nlohmann/json.hpp>

namespace publisher {

namespace {

std::string ArgumentText(const engine::BridgeArgument& argument) {
    return std::visit(
        [](const auto& value) -> std::string {
            using Value = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<Value, std::string>) {
                return value;
            } else if constexpr (std::is_same_v<Value, bool>) {
                // Bools need their own branch: std::to_string would promote them and write "1" or
                // "0".
                return value ? "true" : "false";
            } else if constexpr (std::is_same_v<Value, engine::BridgeStringMap>) {
                // Compact JSON on one line; the replace handler substitutes invalid UTF-8, where
                // the default handler would throw.
                return nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
            } else {
                return std::to_string(value);
            }
        },
        argument);
}

} // namespace

std::string SimulatedCall::Text(std::size_t index) const {
    return index < arguments.size() ? ArgumentText(arguments[index]) : std::string();
}

SimulatedPlatformSide::SimulatedPlatformSide(engine::PlatformBridge& bridge,
                                             SimulatedPlatformSettings settings)
    : m_bridge(bridge), m_settings(std::move(settings)) {}

std::shared_ptr<SimulatedPlatformSide> SimulatedPlatformSide::Install(engine::Engine& engine,
                                                                      SimulatedPlatformSettings settings) {
    engine::PlatformBridge& bridge = engine.System<engine::PlatformBridge>();
    auto side = std::make_shared<SimulatedPlatformSide>(bridge, std::move(settings));
    bridge.SetPlatformSide(side);
    // The bridge routes calls to the side, while the engine needs it as a system to run Update;
    // without this step queued videos would stay unanswered.
    engine.AddSystem(side);
    return side;
}

bool SimulatedPlatformSide::HasClass(const std::string& className) const {
    return className == m_settings.bridgeClass || className == m_settings.activityClass;
}

std::optional<engine::BridgeResult>
SimulatedPlatformSide::CallStatic(const std::string& className, const std::string& method,
                                  const std::vector<engine::BridgeArgument>& arguments) {
    // An unknown class gives nullopt and leaves no record, which differs from a known class with
    // an unknown method: that is recorded and answered with monostate.
    if (!HasClass(className)) {
        return std::nullopt;
    }
    m_calls.push_back({className, method, arguments});
    return Answer(method, arguments);
}

engine::BridgeResult SimulatedPlatformSide::Answer(const std::string& method,
                                                   const std::vector<engine::BridgeArgument>& arguments) {
    const std::string first = arguments.empty() ? std::string() : ArgumentText(arguments.front());
    if (method == "getChannel") {
        return m_settings.channel;
    }
    if (method == "isAdReady") {
        const auto found = m_settings.adReady.find(first);
        return found == m_settings.adReady.end() || found->second;
    }
    if (method == "isAdBeOpenInLevel" || method == "isAdTypeExist") {
        return true;
    }
    if (method == "isSupportExit") {
        return m_settings.supportExit;
    }
    if (method == "getAssetsFileData") {
        const auto found = m_settings.packageFiles.find(first);
        return found != m_settings.packageFiles.end() ? found->second : std::string();
    }
    // The call itself returns the neutral answer at once; the video's result follows later from
    // Update. With answerVideos off nothing is queued, though the call is still recorded.
    if (method == "openAd" && m_settings.answerVideos) {
        m_pending.push_back({m_settings.answerDelaySeconds, first});
    }
    // Neutral answers: the typed call reads its type's default.
    return std::monostate{};
}

// Builds the callback's JSON. A placement without an entry gets adResult 0 and rewardStatus 2; an
// entry of 1 gives adResult 1 and rewardStatus 0.
std::string SimulatedPlatformSide::VideoAnswer(const std::string& placement) const {
    const auto found = m_settings.videoResult.find(placement);
    const int result = found != m_settings.videoResult.end() ? found->second : 0;
    return nlohmann::json{{"palatformName", "simulated"},
                          {"adName", placement},
                          {"adType", "video"},
                          {"adResult", result},
                          {"rewardStatus", result == 0 ? 2 : 0},
                          {"openType", "simulated"}}
        .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void SimulatedPlatformSide::Update(const engine::Time& time) {
    std::vector<std::string> due;
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        // Unscaled time keeps the answers coming while the game is paused or slowed. With a delay
        // of 0.5 and frames of 0.2 seconds, the answer goes out on the third frame.
        it->secondsLeft -= time.UnscaledDeltaTime();
        if (it->secondsLeft <= 0.0f) {
            due.push_back(it->placement);
            it = m_pending.erase(it);
        } else {
            ++it;
        }
    }
    // Sent only after the loop has finished: a receiver may open another video at once, and that
    // would grow m_pending and invalidate the iterator.
    for (const std::string& placement : due) {
        m_bridge.SendMessage("ADManager", "VideoCallBack", VideoAnswer(placement));
    }
}

// Returns copies, so the result stays valid after ClearCalls.
std::vector<SimulatedCall> SimulatedPlatformSide::CallsOf(const std::string& method) const {
    std::vector<SimulatedCall> found;
    for (const SimulatedCall& call : m_calls) {
        if (call.method == method) {
            found.push_back(call);
        }
    }
    return found;
}

std::vector<std::string> SimulatedPlatformSide::MethodSequence() const {
    std::vector<std::string> methods;
    for (const SimulatedCall& call : m_calls) {
        methods.push_back(call.method);
    }
    return methods;
}

} // namespace publisher
