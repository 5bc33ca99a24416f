/*
 * Settles, on the first call through the bridge, which platform class takes the calls made by
 * name. The bridge class is tried before the fallback, the activity is looked up separately, and a
 * name left empty makes CallOn report the call and return a default value.
 */
#include "publisher/sdk/AndroidBridge.h"

#include "engine/log/Log.h"
#include "publisher/sdk/extend/Log.h"

namespace zx {

void AndroidBridge::OnSingletonInit() {
    if (m_initialised) {
        return;
    }
    // Set before the lookups, so a failed search is not repeated on every later call.
    m_initialised = true;
    for (const std::string* candidate : {&m_classes.bridgeClass, &m_classes.fallbackClass}) {
        if (candidate->empty()) {
            continue;
        }
        if (m_bridge.HasClass(*candidate)) {
            m_androidBridgeClass = *candidate;
            break;
        }
        engine::Log::Warning(std::string(extend::Log::Pre) + "AndroidBridge:OnsingletonInit can't find '" +
                             *candidate + "'");
    }
    if (m_bridge.HasClass(m_classes.activityClass)) {
        m_curActivity = m_classes.activityClass;
    } else {
        // No exception: the game runs on and calls without a bridge class are dropped.
        engine::Log::Error(std::string(extend::Log::Pre) + "AndroidManger curActivity is null !");
    }
}

void AndroidBridge::ReportNoTarget(const std::string& name) {
    engine::Log::Warning("AndroidBridge::CallFun '" + name +
                         "': no platform class or activity takes the call");
}

} // namespace zx
