/*
 * Forwards the promotion operations to the platform side through AndroidBridge, naming each target
 * method by a string that must match the name there. LoadRemoteData is the exception: it builds on
 * GetXyxConfigString and parses the text.
 */
#pragma once

#include "publisher/sdk/AndroidBridge.h"
#include "publisher/sdk/xyx/XyxBase.h"

namespace zx {

/// The cross-promotion operations as calls of the platform side's bridge.
class XyxAndroid final : public XyxBase {
public:
    explicit XyxAndroid(AndroidBridge& bridge) : m_bridge(bridge) {}

    void OpenMiniProgram(const std::string& userName, const std::string& path) override {
        m_bridge.CallFun("openMiniProgram", userName, path);
    }
    void DownloadApp(const std::string& url) override { m_bridge.CallFun("downloadApp", url); }
    std::string NativeGetConfigString() override {
        // The template argument names the result type; the calls without one discard any result.
        return m_bridge.CallFun<std::string>("nativeGetConfigString");
    }
    void Exposure(const std::string& a1, const std::string& a2) override {
        m_bridge.CallFun("exposure", a1, a2);
    }
    std::string GetXyxConfigString() override { return m_bridge.CallFun<std::string>("getXyxConfigString"); }
    void RequestXyxConfig(const std::string& code) override { m_bridge.CallFun("requestXyxConfig", code); }
    void XyxAdClickExposure(bool isClicked, const std::string& adId) override {
        m_bridge.CallFun("xyxAdClickExposure", isClicked, adId);
    }
    std::optional<std::vector<NativeListItem>> LoadRemoteData() override;

private:
    // Held by reference, so the bridge must outlive this object.
    AndroidBridge& m_bridge;
};

} // namespace zx
