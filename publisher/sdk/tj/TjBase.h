/*
 * Gives the statistics operations empty bodies, so an implementation overrides just the ones it
 * supports. TjManager makes its calls through this interface.
 */
#pragma once

#include <map>
#include <string>

namespace zx {

/// Attributes of a statistics event.
using TjAttributes = std::map<std::string, std::string>;

/// The statistics operations of the platform side; without it every call is dropped.
class TjBase {
public:
    // Virtual because TjManager::CreatePlatform returns a TjAndroid as a unique_ptr to this type,
    // which deletes it through the base.
    virtual ~TjBase() = default;
    virtual void init() {}
    // Overriding one overload hides the others in the derived class, so override all three
    // together.
    virtual void TJCustomEvent(const std::string&) {}
    virtual void TJCustomEvent(const std::string&, const std::string&) {}
    virtual void TJCustomEvent(const std::string&, const TjAttributes&) {}
    virtual void TJEventValue(const std::string&, const TjAttributes&, int) {}
    virtual void StartLevel(const std::string&) {}
    virtual void FinishLevel(const std::string&, const std::string&) {}
    virtual void FailLevel(const std::string&, const std::string&) {}
    virtual void onPageStart(const std::string&) {}
    virtual void onPageEnd(const std::string&) {}
    virtual void SetTjParameter(const std::string&) {}
    virtual void SetTjArtifact(const std::string&) {}
    virtual void SetTjExtraData(const std::string&) {}
    virtual void SetCommonParameter(const std::string&) {}
    virtual void SetALiYunUpData(const std::string&) {}
};

} // namespace zx
