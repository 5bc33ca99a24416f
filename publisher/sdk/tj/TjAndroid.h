/*
 * Forwards statistics operations to the bridge as a method name followed by the unchanged
 * arguments. The names are plain strings, so the compiler does not notice a misspelt one. Nothing
 * is stored or checked on the way.
 */
#pragma once

#include "publisher/sdk/AndroidBridge.h"
#include "publisher/sdk/tj/TjBase.h"

namespace zx {

/// The statistics operations as calls of the platform side's bridge, one call each.
class TjAndroid final : public TjBase {
public:
    explicit TjAndroid(AndroidBridge& bridge) : m_bridge(bridge) {}

    // The three overloads send the same bridge name and differ only in the arguments after it.
    void TJCustomEvent(const std::string& eventId) override { m_bridge.CallFun("TJCustomEvent", eventId); }
    void TJCustomEvent(const std::string& eventId, const std::string& label) override {
        m_bridge.CallFun("TJCustomEvent", eventId, label);
    }
    void TJCustomEvent(const std::string& eventId, const TjAttributes& attributes) override {
        m_bridge.CallFun("TJCustomEvent", eventId, attributes);
    }
    // duration goes out as given, with no unit conversion.
    void TJEventValue(const std::string& eventId, const TjAttributes& attributes, int duration) override {
        m_bridge.CallFun("TJEventValue", eventId, attributes, duration);
    }
    void StartLevel(const std::string& level) override { m_bridge.CallFun("startLevel", level); }
    void FinishLevel(const std::string& level, const std::string& score) override {
        m_bridge.CallFun("finishLevel", level, score);
    }
    void FailLevel(const std::string& level, const std::string& score) override {
        m_bridge.CallFun("failLevel", level, score);
    }
    void onPageStart(const std::string& sid) override { m_bridge.CallFun("onPageStart", sid); }
    void onPageEnd(const std::string& sid) override { m_bridge.CallFun("onPageEnd", sid); }
    void SetTjParameter(const std::string& json) override { m_bridge.CallFun("setTjParameter", json); }
    // The bridge name differs from the method's, so renaming one to match the other changes the
    // call that is sent.
    void SetTjArtifact(const std::string& json) override { m_bridge.CallFun("setTrackArtifact", json); }
    void SetCommonParameter(const std::string& json) override {
        m_bridge.CallFun("setCommonParameter", json);
    }
    void SetALiYunUpData(const std::string& data) override { m_bridge.CallFun("setALiYunUpData", data); }

private:
    // Held by reference and not owned, so the bridge must outlive this object.
    AndroidBridge& m_bridge;
};

} // namespace zx
