/*
 * Passes each ad operation to the platform side as one call by method name, with no state beyond
 * the bridge reference. ADManager reaches it through the ADBase interface. When no platform class
 * takes the call, queries return the bridge's defaults: false, 0 or an empty string.
 */
#pragma once

#include "publisher/sdk/AndroidBridge.h"
#include "publisher/sdk/ad/ADBase.h"

namespace zx {

/// The ad operations as calls of the platform side's bridge, one call each.
class ADAndroid final : public ADBase {
public:
    // The bridge is not owned and must outlive this object.
    explicit ADAndroid(AndroidBridge& bridge) : m_bridge(bridge) {}

    void OpenAd(const std::string& adName) override { m_bridge.CallFun("openAd", adName); }
    // The version with a rectangle calls the same platform method as OpenYsAd, so both native ad
    // paths of ADManager end in one place.
    void OpenAd(const std::string& adName, int width, int height, int x, int y) override {
        m_bridge.CallFun("openYsAd", adName, width, height, x, y);
    }
    void OpenYsAd(const std::string& adName, int width, int height, int x, int y) override {
        m_bridge.CallFun("openYsAd", adName, width, height, x, y);
    }
    void CloseAd(const std::string& adName) override { m_bridge.CallFun("closeAd", adName); }
    // Without a platform class this is false, while the ADBase default is true; ADManager::OpenAd
    // then answers NotReady for every position but the banner.
    bool IsAdReady(const std::string& adName) override { return m_bridge.CallFun<bool>("isAdReady", adName); }
    bool IsAdBeOpenInLevel(const std::string& adName, int level) override {
        return m_bridge.CallFun<bool>("isAdBeOpenInLevel", adName, level);
    }
    std::string GetAdPositionParam(const std::string& adName, const std::string& param) override {
        return m_bridge.CallFun<std::string>("getAdPositionParam", adName, param);
    }
    bool IsAdTypeExist(const std::string& adName) override {
        return m_bridge.CallFun<bool>("isAdTypeExist", adName);
    }
    int GetVideoLimitOpenNum() override { return m_bridge.CallFun<int>("getVideoLimitOpenNum"); }
    std::string GetNativeData(const std::string& posName) override {
        return m_bridge.CallFun<std::string>("getNativeData", posName);
    }
    // rectInfo is the JSON text that ADManager::ShowMsgAD builds, with its rectangles already in
    // screen pixels.
    void ShowMsgAD(const std::string& posName, const std::string& rectInfo) override {
        m_bridge.CallFun("showMsgAD", posName, rectInfo);
    }
    void CloseMSGAD(const std::string& posName) override { m_bridge.CallFun("closeMSGAD", posName); }
    void SetHideAdFlag(bool isHide) override { m_bridge.CallFun("setHideAdFlag", isHide); }
    int GetHideAdFlag() override { return m_bridge.CallFun<int>("getHideAdFlag"); }
    void OpenAutoPos(const std::string& pos) override { m_bridge.CallFun("openAutoPos", pos); }
    void CloseAutoPos(const std::string& pos) override { m_bridge.CallFun("closeAutoPos", pos); }
    int GetBannerHeight(const std::string& pos) override {
        return m_bridge.CallFun<int>("getBannerHeight", pos);
    }

private:
    AndroidBridge& m_bridge;
};

} // namespace zx
