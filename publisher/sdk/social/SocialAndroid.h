#pragma once

#include "publisher/sdk/AndroidBridge.h"
#include "publisher/sdk/social/SocialBase.h"

namespace zx {

/// The social operations as calls of the platform side's bridge, one call each.
class SocialAndroid final : public SocialBase {
public:
    explicit SocialAndroid(AndroidBridge& bridge) : m_bridge(bridge) {}

    void Login(int type) override { m_bridge.CallFun("login", type); }
    void GetUserInfo(int type) override { m_bridge.CallFun("getUserInfo", type); }
    void Share(const std::map<std::string, std::string>& attributes) override {
        m_bridge.CallFun("share", attributes);
    }
    void OpenWxCustomer(const std::string& companyId, const std::string& costumerUrl) override {
        m_bridge.CallFun("openWxCustomer", companyId, costumerUrl);
    }

private:
    AndroidBridge& m_bridge;
};

} // namespace zx
