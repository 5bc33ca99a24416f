#pragma once

#include "publisher/sdk/AndroidBridge.h"
#include "publisher/sdk/market/MarketBase.h"

namespace zx {

/// The store operations as calls of the platform side's bridge, one call each.
class MarketAndroid final : public MarketBase {
public:
    explicit MarketAndroid(AndroidBridge& bridge) : m_bridge(bridge) {}

    bool IsSupportExit() override { return m_bridge.CallFun<bool>("isSupportExit"); }
    void OpenExitGame() override { m_bridge.CallFun("openExitGame"); }
    bool IsMoreGameBtn() override { return m_bridge.CallFun<bool>("isMoreGameBtn"); }
    void OpenMoreGame() override { m_bridge.CallFun("openMoreGame"); }
    int GetMarketType() override { return m_bridge.CallFun<int>("getMarketType"); }
    void OpenMarket(const std::string& packageName) override { m_bridge.CallFun("openMarket", packageName); }
    void OpenAppraise() override { m_bridge.CallFun("openAppraise"); }

private:
    AndroidBridge& m_bridge;
};

} // namespace zx
