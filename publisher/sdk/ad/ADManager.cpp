/*
 * Opens ads through the platform object and brings the platform side's text answers back to the
 * callbacks filed under the position name. OpenAd files them, holds the sound and sets a deadline;
 * VideoCallBack takes the answer, or Update makes up a failed one when time runs out, and both end
 * in DeliverVideoResult. Native ads are converted from canvas units to pixels and opened at once
 * or after a polling routine. Message ads have their own callback table and answer. Filed
 * callbacks leave their table before they run, so each runs at most once.
 */
#include "publisher/sdk/ad/ADManager.h"

#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/routines/RoutineWait.h"
#include "publisher/sdk/ad/ADAndroid.h"
#include "publisher/sdk/extend/Log.h"
#include "publisher/sdk/extend/Text.h"

#include <nlohmann/json.hpp>

namespace zx {

namespace {

// Counts separators plus one: "a#b#c" has 3 parts, and an empty text still has 1.
std::size_t CountParts(std::string_view text, char separator) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), separator)) + 1;
}

// Adds the callback to those already waiting under the key. An empty callback makes no entry, so a
// key found in a table has at least one callback to run.
template <typename Callback>
void Combine(std::map<std::string, std::vector<Callback>>& table, const std::string& key, Callback callback) {
    if (callback) {
        table[key].push_back(std::move(callback));
    }
}

double RealTime() {
    engine::Engine* running = engine::Engine::Current();
    return running != nullptr ? running->GetTime().RealtimeSinceStart() : 0.0;
}

nlohmann::json PixelJson(const PixelRect& pixels) {
    return {{"w", pixels.width}, {"h", pixels.height}, {"x", pixels.x}, {"y", pixels.y}};
}

} // namespace

std::unique_ptr<ADBase> ADManager::CreatePlatform() {
    return std::make_unique<ADAndroid>(PublisherRuntime::Current()->Bridge());
}

// The method names are what the platform side addresses its answers to, so a rename here must be
// matched there. The base class removes these receivers in OnDestroy.
void ADManager::init() {
    AddEntryPoint("VideoCallBack", &ADManager::VideoCallBack);
    AddEntryPoint("AdStart", &ADManager::AdStart);
    AddEntryPoint("AdClicked", &ADManager::AdClicked);
    AddEntryPoint("MsgCallBack", &ADManager::MsgCallBack);
    AddEntryPoint("CoolSplashCallBack", &ADManager::CoolSplashCallBack);
}

void ADManager::OnDestroy() {
    // An awaited video gets no answer any more: its sound hold is given back.
    if (PublisherRuntime* runtime = PublisherRuntime::Find()) {
        // Each hold made one SoundMute, so each gets one SoundOpen: two awaited positions need
        // two.
        for (std::size_t i = 0; i < m_soundHolds.size(); ++i) {
            runtime->SoundGuard().SoundOpen();
        }
    }
    m_soundHolds.clear();
    BehaviourSingleton::OnDestroy();
}

void ADManager::OpenAd(const std::string& adName, ADCallback callBackFun, AdStartCallback adStartFun) {
    extend::Log::Debug("ADManger OpenAd : " + adName);
    // The banner is opened even when it is not ready. Any other position answers within this call,
    // with a null record that callbacks must expect, and its start callback is not filed.
    if (!IsAdReady(adName) && adName != "banner") {
        if (callBackFun) {
            callBackFun(static_cast<int>(ADResult::NotReady), nullptr);
        }
        return;
    }
    if (callBackFun) {
        // One hold per awaited position: a second open of the same position joins the first.
        if (m_soundHolds.insert(adName).second) {
            PublisherRuntime::Current()->SoundGuard().SoundMute();
        }
        Combine(callFunDt, adName, std::move(callBackFun));
        // A second open of the same position moves the deadline for both callbacks: with 60
        // seconds allowed, opens at 100 and 130 both expire at 190.
        m_answerDeadlines[adName] =
            RealTime() + PublisherRuntime::Current()->Settings().adAnswerTimeoutSeconds;
    }
    Combine(callOnShowFunDt, adName, std::move(adStartFun));
    // Called last, so an answer finds the callbacks, the hold and the deadline in place however
    // early it comes.
    Platform().OpenAd(adName);
}

bool ADManager::IsAdReady(const std::string& adName) {
    return Platform().IsAdReady(adName);
}

bool ADManager::IsAdBeOpenInLevel(const std::string& adName, int level) {
    return Platform().IsAdBeOpenInLevel(adName, level);
}

// Ends a wait for readiness, but leaves an awaited video's callbacks, deadline and sound hold for
// its answer or timeout.
void ADManager::CloseAd(const std::string& adName) {
    extend::Log::Debug("ADManger CloseAd : " + adName);
    const auto waiting = ysEnumDics.find(adName);
    if (waiting != ysEnumDics.end()) {
        // Without the stop, the routine would go on polling and open the ad after it was closed.
        waiting->second.Stop();
        ysEnumDics.erase(waiting);
    }
    Platform().CloseAd(adName);
}

// Scales each axis on its own and cuts off fractions: a width of 200 on a canvas 1080 wide becomes
// 400 pixels on a screen 2160 wide.
PixelRect ADManager::ToPixels(const NativeAdRect& rect) const {
    const engine::Platform* device = PublisherRuntime::Current()->Device().platform;
    // Without a measured canvas or a screen, canvas units are taken as pixels.
    const float scaleX =
        device != nullptr && rect.winWidth > 0.0f ? device->ScreenWidth() / rect.winWidth : 1.0f;
    const float scaleY =
        device != nullptr && rect.winHeight > 0.0f ? device->ScreenHeight() / rect.winHeight : 1.0f;
    return {static_cast<int>(rect.width * scaleX), static_cast<int>(rect.height * scaleY),
            static_cast<int>(rect.x * scaleX), static_cast<int>(rect.y * scaleY)};
}

void ADManager::OpenYsAd(const NativeAdRect& rect, const std::string& adName) {
    extend::Log::Debug(extend::Log::Format("winSizeW:{0} winSizeH:{1}",
                                           {std::to_string(rect.winWidth), std::to_string(rect.winHeight)}));
    const PixelRect pixels = ToPixels(rect);
    extend::Log::Debug(extend::Log::Format("openYsAd: w: {0}  h:{1}  x:{2}  y:{3}",
                                           {std::to_string(pixels.width), std::to_string(pixels.height),
                                            std::to_string(pixels.x), std::to_string(pixels.y)}));
    Platform().OpenYsAd(adName, pixels.width, pixels.height, pixels.x, pixels.y);
}

void ADManager::OpenNativeAd(const NativeAdRect& rect, const std::string& adName) {
    const PixelRect pixels = ToPixels(rect);
    extend::Log::Debug(extend::Log::Format(" w: {0}  h:{1}  x:{2}  y:{3}",
                                           {std::to_string(pixels.width), std::to_string(pixels.height),
                                            std::to_string(pixels.x), std::to_string(pixels.y)}));
    Platform().OpenAd(adName, pixels.width, pixels.height, pixels.x, pixels.y);
}

void ADManager::OpenYsAdWhenReady(const NativeAdRect& rect, const std::string& positionName) {
    // One wait per position: the first call's rectangle stays in force and the later one is
    // dropped.
    if (ysEnumDics.contains(positionName)) {
        engine::Log::Warning(std::string(extend::Log::Pre) + "Don't open same positionName repeated!");
        return;
    }
    if (IsAdReady(positionName)) {
        extend::Log::Debug("ExecuteWhenAdReady callback");
        OpenYsAd(rect, positionName);
        return;
    }
    // The routine waits a second before its first check, so it cannot erase its entry before the
    // entry is stored below.
    engine::RoutineHandle wait = StartRoutine(WaitUntilReady(rect, positionName));
    if (wait) {
        ysEnumDics[positionName] = wait;
    }
}

// The parameters are taken by value because the routine outlives the call that started it;
// references could dangle after the first wait.
engine::Routine ADManager::WaitUntilReady(NativeAdRect rect, std::string positionName) {
    do {
        // Real seconds: a paused game (time scale 0) still gets its native ad.
        co_await engine::WaitForSecondsRealtime(1.0f);
    } while (!IsAdReady(positionName));
    extend::Log::Debug("ExecuteWhenAdReady callback");
    // Erased before opening, so the position can be waited for again and CloseAd finds no finished
    // routine.
    ysEnumDics.erase(positionName);
    OpenYsAd(rect, positionName);
}

std::string ADManager::GetRectJson(const NativeAdRect& rect) {
    extend::Log::Debug("ADManger getRectJson : 整理rect数据为json");
    const std::string text = PixelJson(ToPixels(rect)).dump();
    extend::Log::Debug("ADManger getRectJson : " + text);
    return text;
}

void ADManager::ShowMsgAD(const std::string& adName, const NativeAdRect& showRect,
                          const std::vector<NativeAdRect>& clickRect, ADCallback callBackFun1,
                          ADCallback callBackFun2) {
    extend::Log::Debug("ADManger ShowMsgAD : " + adName);
    // The two callbacks wait for different answers: the first for MsgCallBack, the second for
    // VideoCallBack. No deadline is set here, so a message ad alone is not ended by Update.
    Combine(msgCallFunDt, adName, std::move(callBackFun1));
    Combine(callFunDt, adName, std::move(callBackFun2));
    PublisherRuntime::Current()->SoundGuard().SoundStatus();
    // Stays an empty array when there are no click rectangles, so the clickRect key is present
    // either way.
    nlohmann::json clicks = nlohmann::json::array();
    for (const NativeAdRect& rect : clickRect) {
        clicks.push_back(PixelJson(ToPixels(rect)));
    }
    const std::string text =
        nlohmann::json{{"showRect", PixelJson(ToPixels(showRect))}, {"clickRect", clicks}}.dump();
    extend::Log::Debug("ADManger ShowMsgAD json : " + text);
    Platform().ShowMsgAD(adName, text);
}

void ADManager::CloseMSGAD(const std::string& adName) {
    extend::Log::Debug("ADManger CloseMSGAD : " + adName);
    Platform().CloseMSGAD(adName);
}

std::string ADManager::GetNativeData(const std::string& adName) {
    // A position that is not ready gives an empty string without asking for its data.
    return IsAdReady(adName) ? Platform().GetNativeData(adName) : std::string();
}

void ADManager::VideoCallBack(const std::string& param) {
    extend::Log::Debug("ADManager VideoCallBack param = " + extend::Log::Sized("ad answer", param));
    // Five parts, that is four '#', still pass; a sixth part drops the answer, and an awaited
    // video then ends by its timeout.
    if (!extend::Text::IsBlank(param) && CountParts(param, '#') > 5) {
        return;
    }
    const std::optional<ADParam> record = ADParam::FromText(param, "ADManager::VideoCallBack");
    if (!record) {
        return; // a malformed answer names no position; the awaited video ends by its timeout
    }
    extend::Log::Debug("ADManager positionName = " + record->adName);
    DeliverVideoResult(*record);
}

// Common end for real answers and timeouts. Whichever comes first takes the callbacks, so a late
// answer finds no entry and cannot reward twice.
void ADManager::DeliverVideoResult(const ADParam& record) {
    const auto found = callFunDt.find(record.adName);
    if (found == callFunDt.end()) {
        return;
    }
    extend::Log::Debug("ADManager ecpm = " + std::to_string(record.ecpm));
    // Taken out first, so a callback may open the same position again.
    const std::vector<ADCallback> callbacks = std::move(found->second);
    callFunDt.erase(found);
    m_answerDeadlines.erase(record.adName);
    // Released before the callbacks run; otherwise a callback that reopens the position would have
    // its new hold removed here.
    ReleaseSound(record.adName);
    for (const ADCallback& callback : callbacks) {
        // The record belongs to the caller, so the pointer is good only during the callback.
        callback(record.GetResult(), &record);
    }
    extend::Log::Debug("ADManager openType = " + extend::Log::Sized("open type", record.openType));
}

void ADManager::Update() {
    const double now = RealTime();
    // Names are collected first because DeliverVideoResult erases deadlines and its callbacks may
    // add new ones, which must not happen while the map is being walked.
    std::vector<std::string> expired;
    for (const auto& [adName, deadline] : m_answerDeadlines) {
        if (now >= deadline) {
            expired.push_back(adName);
        }
    }
    for (const std::string& adName : expired) {
        engine::Log::Warning(std::string(extend::Log::Pre) + "ADManager: no answer for '" + adName +
                             "' in time; the video counts as failed");
        ADParam record;
        record.adName = adName;
        record.adResult = static_cast<int>(ADResult::Failed);
        record.msg = "timeout";
        DeliverVideoResult(record);
    }
}

void ADManager::AdStart(const std::string& param) {
    extend::Log::Debug("AdStart param = " + extend::Log::Sized("ad start answer", param));
    if (extend::Text::IsBlank(param)) {
        return;
    }
    // "true#level" gives the flag true and the position "level". Without a '#' the whole text is
    // compared with "true" and the position is empty.
    const std::size_t split = param.find('#');
    const bool flag = param.substr(0, split) == "true";
    const std::string position = split == std::string::npos ? std::string() : param.substr(split + 1);
    const auto found = callOnShowFunDt.find(position);
    if (found == callOnShowFunDt.end()) {
        return;
    }
    const std::vector<AdStartCallback> callbacks = std::move(found->second);
    callOnShowFunDt.erase(found);
    for (const AdStartCallback& callback : callbacks) {
        callback(flag, position);
    }
}

void ADManager::AdClicked(const std::string& positionName) {
    // Unlike the filed callbacks, this one stays set after a click and runs again on the next.
    if (adClickFun) {
        adClickFun(positionName);
    }
}

// Runs only the first callback given to ShowMsgAD; the second stays in callFunDt until a video
// answer arrives.
void ADManager::MsgCallBack(const std::string& param) {
    extend::Log::Debug("ADManager MsgCallBack param = " + extend::Log::Sized("message ad answer", param));
    const std::optional<ADParam> record = ADParam::FromText(param, "ADManager::MsgCallBack");
    if (!record) {
        return;
    }
    const auto found = msgCallFunDt.find(record->adName);
    if (found == msgCallFunDt.end()) {
        return;
    }
    const std::vector<ADCallback> callbacks = std::move(found->second);
    msgCallFunDt.erase(found);
    ReleaseSound(record->adName);
    for (const ADCallback& callback : callbacks) {
        callback(record->GetResult(), &*record);
    }
}

// A held position gives back its own mute, and erasing the hold keeps that from happening twice. A
// position without one, such as a message ad, goes back through RestoreStatus, the counterpart of
// SoundStatus in ShowMsgAD.
void ADManager::ReleaseSound(const std::string& adName) {
    extend::Sound& sound = PublisherRuntime::Current()->SoundGuard();
    if (m_soundHolds.erase(adName) > 0) {
        sound.SoundOpen();
    } else {
        sound.RestoreStatus();
    }
}

void ADManager::CoolSplashCallBack(const std::string& param) {
    extend::Log::Debug("ADManager CoolSplashCallBack param = " +
                       extend::Log::Sized("splash ad answer", param));
    if (extend::Text::IsBlank(param) || !coolSplashCallBack) {
        return;
    }
    const std::size_t split = param.find('#');
    const std::string state = param.substr(0, split);
    const std::string info = split == std::string::npos ? std::string() : param.substr(split + 1);
    // The flag tells whether the text after '#' is passed on: "0#abc" reports Show with "abc",
    // while "Show#abc" reports Show with an empty text. A state not listed here is ignored.
    static const std::map<std::string, std::pair<CoolSplash, bool>> kStates = {
        {"0", {CoolSplash::Show, true}},           {"Show", {CoolSplash::Show, false}},
        {"1", {CoolSplash::Error, true}},          {"2", {CoolSplash::Close, true}},
        {"Loading", {CoolSplash::Loading, false}}, {"OpenSuccess", {CoolSplash::OpenSuccess, false}},
        {"OpenFail", {CoolSplash::OpenFail, true}}};
    const auto found = kStates.find(state);
    if (found != kStates.end()) {
        coolSplashCallBack(found->second.first, found->second.second ? info : std::string());
    }
}

} // namespace zx
