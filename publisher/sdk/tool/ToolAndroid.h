#pragma once

#include "publisher/sdk/AndroidBridge.h"
#include "publisher/sdk/tool/ToolBase.h"

namespace zx {

/// The device tools as calls of the platform side's bridge, one call each.
class ToolAndroid final : public ToolBase {
public:
    explicit ToolAndroid(AndroidBridge& bridge) : m_bridge(bridge) {}

    void ShockPhone() override { m_bridge.CallFun("shockPhone"); }
    void ShockPhoneTime(std::int64_t millseconds) override {
        m_bridge.CallFun("shockPhoneTime", millseconds);
    }
    void ApplicationExit() override { m_bridge.CallFun("applicationExit"); }
    void SetKeyEnable() override { m_bridge.CallFun("setKeyEnable"); }
    void ShowToast(const std::string& str) override { m_bridge.CallFun("showToast", str); }

private:
    AndroidBridge& m_bridge;
};

} // namespace zx
