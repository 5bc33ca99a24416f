#pragma once

#include "engine/routines/RoutineHandle.h"
#include "publisher/sdk/BehaviourSingleton.h"
#include "publisher/sdk/ad/ADBase.h"
#include "publisher/sdk/ad/ADParam.h"
#include "publisher/sdk/ad/NativeAdRect.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace zx {

/// The publisher's ad service: opens, closes and queries ads by position, keeps each position's
/// result callbacks until the platform answers, and pauses the game's sound while a video plays.
/// A video whose answer does not come within the runtime's timeout ends as failed.
class ADManager final : public BehaviourSingleton<ADManager, ADBase> {
public:
    static constexpr const char* kTypeName = "ADManager";
    static std::unique_ptr<ADBase> CreatePlatform();

    /// The result and the platform's record; no record when the position was not ready.
    using ADCallback = std::function<void(int result, const ADParam* param)>;
    using AdStartCallback = std::function<void(bool playEnable, const std::string& adName)>;
    using CoolSplashDelegate = std::function<void(CoolSplash status, const std::string& info)>;

    void OpenAd(const std::string& adName, ADCallback callBackFun = {}, AdStartCallback adStartFun = {});
    bool IsAdReady(const std::string& adName);
    bool IsAdBeOpenInLevel(const std::string& adName, int level);
    void CloseAd(const std::string& adName);

    /// Native ads laid out on a measured UI rectangle.
    void OpenYsAd(const NativeAdRect& rect, const std::string& adName);
    void OpenNativeAd(const NativeAdRect& rect, const std::string& adName);
    /// Opens the native ad once the position is ready, asking now and then every second.
    void OpenYsAdWhenReady(const NativeAdRect& rect, const std::string& positionName);
    bool IsWaitingForReady(const std::string& positionName) const {
        return ysEnumDics.contains(positionName);
    }
    /// The rectangle in screen pixels, as {"w":..,"h":..,"x":..,"y":..}.
    std::string GetRectJson(const NativeAdRect& rect);
    /// The measured rectangle scaled to screen pixels (truncated toward zero).
    PixelRect ToPixels(const NativeAdRect& rect) const;

    void ShowMsgAD(const std::string& adName, const NativeAdRect& showRect,
                   const std::vector<NativeAdRect>& clickRect, ADCallback callBackFun1,
                   ADCallback callBackFun2);
    void CloseMSGAD(const std::string& adName);

    std::string GetAdPositionParam(const std::string& adName, const std::string& param) {
        return Platform().GetAdPositionParam(adName, param);
    }
    bool IsAdTypeExist(const std::string& adName) { return Platform().IsAdTypeExist(adName); }
    int GetVideoLimitOpenNum() { return Platform().GetVideoLimitOpenNum(); }
    /// The platform's text when the position is ready, else empty.
    std::string GetNativeData(const std::string& adName);
    void SetWakeAdFlag(bool isHide) { Platform().SetHideAdFlag(isHide); }
    int GetWakeAdFlag() { return Platform().GetHideAdFlag(); }
    void OpenAutoPos(const std::string& adName) { Platform().OpenAutoPos(adName); }
    void CloseAutoPos(const std::string& pos) { Platform().CloseAutoPos(pos); }
    int GetBannerHeight() { return Platform().GetBannerHeight("banner"); }
    void SetIsShowPcAd(bool isShow) { Platform().SetIsShowPcAd(isShow); }
    void RegisterAdClickedCallFun(std::function<void(const std::string&)> action) {
        adClickFun = std::move(action);
    }
    void UnRegisterAdClickedCallFun() { adClickFun = nullptr; }
    void SetCoolSplashCallBack(CoolSplashDelegate func) { coolSplashCallBack = std::move(func); }

    /// Entry points the platform side calls with one text.
    void VideoCallBack(const std::string& param);
    void AdStart(const std::string& param);
    void AdClicked(const std::string& positionName);
    void MsgCallBack(const std::string& param);
    void CoolSplashCallBack(const std::string& param);

    /// Positions whose video result is still awaited.
    bool IsAwaitingResult(const std::string& adName) const { return callFunDt.contains(adName); }

protected:
    void init() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine WaitUntilReady(NativeAdRect rect, std::string positionName);
    void DeliverVideoResult(const ADParam& record);
    /// Gives back the sound hold the position's request took; a position that took none (a message
    /// ad) only puts back the remembered state, and only while no other request holds the sound.
    void ReleaseSound(const std::string& adName);

    std::map<std::string, std::vector<ADCallback>> callFunDt;
    std::function<void(const std::string&)> adClickFun;
    std::map<std::string, std::vector<AdStartCallback>> callOnShowFunDt;
    std::map<std::string, std::vector<ADCallback>> msgCallFunDt;
    CoolSplashDelegate coolSplashCallBack;
    std::map<std::string, engine::RoutineHandle> ysEnumDics;
    /// Real time by which each awaited video must have answered.
    std::map<std::string, double> m_answerDeadlines;
    /// Positions whose open paused the sound: each gives exactly one hold back.
    std::set<std::string> m_soundHolds;
};

} // namespace zx
