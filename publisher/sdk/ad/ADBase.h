#pragma once

#include <string>

namespace zx {

/// The ad operations of the platform side; the defaults let a build without it run.
class ADBase {
public:
    virtual ~ADBase() = default;
    virtual void init() {}
    virtual void SetIsShowPcAd(bool) {}
    virtual void OpenAd(const std::string&) {}
    /// Opens a position in a rectangle of whole screen pixels (left and top edges from the screen's).
    virtual void OpenAd(const std::string&, int, int, int, int) {}
    virtual void OpenYsAd(const std::string&, int, int, int, int) {}
    virtual void CloseAd(const std::string&) {}
    virtual bool IsAdReady(const std::string&) { return true; }
    virtual bool IsAdBeOpenInLevel(const std::string&, int) { return true; }
    virtual std::string GetAdPositionParam(const std::string&, const std::string&) { return {}; }
    virtual bool IsAdTypeExist(const std::string&) { return true; }
    virtual int GetVideoLimitOpenNum() { return 0; }
    virtual std::string GetNativeData(const std::string&) { return {}; }
    virtual void ShowMsgAD(const std::string&, const std::string&) {}
    virtual void CloseMSGAD(const std::string&) {}
    virtual void SetHideAdFlag(bool) {}
    virtual int GetHideAdFlag() { return 0; }
    virtual void OpenAutoPos(const std::string&) {}
    virtual void CloseAutoPos(const std::string&) {}
    virtual int GetBannerHeight(const std::string&) { return 0; }
};

} // namespace zx
