#pragma once

#include "publisher/sdk/BehaviourSingleton.h"
#include "publisher/sdk/tj/TjBase.h"

namespace zx {

/// The publisher's statistics service: custom events, level start, finish and fail, pages, and the
/// parameters the platform side attaches to later events.
class TjManager final : public BehaviourSingleton<TjManager, TjBase> {
public:
    static constexpr const char* kTypeName = "TjManager";
    static std::unique_ptr<TjBase> CreatePlatform();

    void TJCustomEvent(const std::string& eventId) { Platform().TJCustomEvent(eventId); }
    void TJCustomEvent(const std::string& eventId, const std::string& label) {
        Platform().TJCustomEvent(eventId, label);
    }
    void TJCustomEvent(const std::string& eventId, const TjAttributes& attributes) {
        Platform().TJCustomEvent(eventId, attributes);
    }
    void TJEventValue(const std::string& eventId, const TjAttributes& attributes, int duration) {
        Platform().TJEventValue(eventId, attributes, duration);
    }
    void StartLevel(const std::string& level) { Platform().StartLevel(level); }
    void FinishLevel(const std::string& level, const std::string& score) {
        Platform().FinishLevel(level, score);
    }
    void FailLevel(const std::string& level, const std::string& score) { Platform().FailLevel(level, score); }
    void onPageStart(const std::string& sid) { Platform().onPageStart(sid); }
    void onPageEnd(const std::string& sid) { Platform().onPageEnd(sid); }
    void SetTjParameter(const std::string& json) { Platform().SetTjParameter(json); }
    void SetALiYunUpData(const std::string& data) { Platform().SetALiYunUpData(data); }

    /// Parameter setters that build their JSON object here, keys and values escaped.
    void SetTjLevelId(const std::string& levelId);
    void SetTjActivityProgress(const std::string& progress);
    void SetTjArtifact(const TjAttributes& attributes);
    void SetTjExtraData(const TjAttributes& attributes);
    void SetCommonParameter(const TjAttributes& attributes);

    /// The attributes as one flat JSON object of texts ({} when empty).
    static std::string ToJsonObject(const TjAttributes& attributes);
};

} // namespace zx
