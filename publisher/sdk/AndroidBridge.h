#pragma once

#include "engine/platform/PlatformBridge.h"

#include <string>
#include <type_traits>

namespace zx {

/// Where the platform side's SDK lives: its bridge class, the configured fallback and the
/// player activity that takes calls when neither class loads.
struct BridgeClasses {
    std::string bridgeClass = "com.morvain.game.AndroidBridge";
    std::string fallbackClass;
    std::string activityClass = "blockbout.player.CurrentActivity";
};

/// Calls the platform side's SDK methods by name: on its bridge class when one loaded, else on the
/// current activity. Resolves the classes once, on the first call.
class AndroidBridge {
public:
    AndroidBridge(engine::PlatformBridge& bridge, BridgeClasses classes)
        : m_bridge(bridge), m_classes(std::move(classes)) {}
    AndroidBridge(const AndroidBridge&) = delete;
    AndroidBridge& operator=(const AndroidBridge&) = delete;

    /// R is void, bool, int or std::string; R's default when nothing can take the call.
    template <typename R = void, typename... Args>
    R CallFun(const std::string& name, Args&&... args) {
        OnSingletonInit();
        return CallOn<R>(m_androidBridgeClass.empty() ? m_curActivity : m_androidBridgeClass, name,
                         std::forward<Args>(args)...);
    }
    template <typename R = void, typename... Args>
    R CallActivityFun(const std::string& name, Args&&... args) {
        OnSingletonInit();
        return CallOn<R>(m_curActivity, name, std::forward<Args>(args)...);
    }

    /// The class that takes CallFun calls; empty when none loaded.
    const std::string& BridgeClass() {
        OnSingletonInit();
        return m_androidBridgeClass;
    }
    const std::string& CurrentActivity() {
        OnSingletonInit();
        return m_curActivity;
    }

private:
    void OnSingletonInit();

    template <typename R, typename... Args>
    R CallOn(const std::string& className, const std::string& name, Args&&... args) {
        if (className.empty()) {
            ReportNoTarget(name);
            if constexpr (!std::is_void_v<R>) {
                return R{};
            } else {
                return;
            }
        }
        return m_bridge.CallStatic<R>(className, name, std::forward<Args>(args)...);
    }
    void ReportNoTarget(const std::string& name);

    engine::PlatformBridge& m_bridge;
    BridgeClasses m_classes;
    bool m_initialised = false;
    std::string m_androidBridgeClass;
    std::string m_curActivity;
};

} // namespace zx
