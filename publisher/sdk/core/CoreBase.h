/*
 * Declares the calls that CoreManager makes on the platform side, with a default body for each, so
 * a derived class overrides just what it supports. A call that returns a value answers at once. A
 * call whose result comes later returns nothing here, and its answer reaches CoreManager as one
 * text through an entry point there. The default bodies send no such answer, so a callback that
 * CoreManager stored for the request stays waiting. CoreManager::CreatePlatform hands the object
 * out as a CoreBase, and virtual dispatch finds the overrides.
 */
#pragma once

#include "publisher/sdk/ad/NativeAdRect.h"
#include "publisher/sdk/records/GameClubBase.h"
#include "publisher/sdk/records/GameSystemShareInfo.h"
#include "publisher/sdk/records/PrivacyConfig.h"

#include <map>
#include <string>

namespace zx {

/// The core operations of the platform side; the defaults let a build without it run (no channel,
/// no network state, audit switch on). Operations whose parameters only the platform side defines
/// take them as one text.
class CoreBase {
public:
    // CoreManager::CreatePlatform returns a CoreAndroid as std::unique_ptr<CoreBase>, so deletion
    // goes through this type and needs a virtual destructor.
    virtual ~CoreBase() = default;
    virtual void init() {}
    virtual void OpenUserAgreement() {}
    virtual void OpenPrivacyPolicy() {}
    virtual void OpenUserAgreementByWeb() {}
    virtual void OpenFeedback() {}
    virtual std::string GetAppName() { return {}; }
    virtual std::string GetChannel() { return {}; }
    virtual std::string GetPrjid() { return {}; }
    virtual std::string GetAppid() { return {}; }
    virtual std::string GetUuid() { return {}; }
    // The default is -1, which converts to true, so the state has to be compared as a number and
    // not tested as a boolean.
    virtual int GetNetState() { return -1; }
    virtual std::string GetPackageName() { return {}; }
    virtual std::string GetVerName() { return {}; }
    virtual bool GetAuditSwitch() { return true; }
    virtual std::string GetCustomSwitch(const std::string&) { return {}; }
    virtual void OpenUrl(const std::string&) {}
    // Answered later through CoreManager::GetGameConfigCallBack, where exactly "0" counts as
    // success.
    virtual void InitGameConfig(const std::string&) {}
    virtual std::string GetConfigValue(const std::string&) { return {}; }
    virtual void openQuestionH5(const std::string&) {}
    // CoreManager waits for this answer under the action "queryPopList", for getVerForNet under
    // "downComplete" and for openQuestionH5 under "close". The survey calls use the same three
    // actions but another entry point.
    virtual void getQuestionWinConfig() {}
    virtual void getVerForNet() {}
    virtual std::string getAssetsFileData(const std::string&) { return {}; }
    virtual void ReportUserData(const std::string&, const std::string&) {}
    virtual void GetReportUserData(const std::string&) {}
    virtual void setGameSystemUrl(const std::string&, const std::string&) {}
    // CoreManager::GetLaunchOption reads this text as a JSON object; the empty default becomes an
    // empty map without a warning.
    virtual std::string GetLaunchOption() { return {}; }
    virtual void openSurveyH5(const std::string&) {}
    virtual void getSurveyWinConfig() {}
    virtual void getSurveyVerForNet() {}
    virtual std::string getUpdateInfo() { return {}; }
    virtual void AuthCertify(const std::string&, const std::string&) {}
    // CoreManager sends the permissions as one text joined by '#', "A#B" for A and B, so an
    // override has to split it. The answer it reads back is one JSON object.
    virtual void RequestPermission(const std::string&) {}
    virtual bool GrantedPermission(const std::string&) { return false; }
    virtual void OpenQuestionnaire(const std::string&) {}
    virtual void GetAccountLevel() {}
    // CoreManager::openDeepLink reports success for exactly 1, so the default 0 and other codes
    // count as failure there.
    virtual int openDeepLink(const std::string&) { return 0; }
    virtual void setSceneName(const std::string&) {}
    virtual void GetMailConfig(const std::string&) {}
    virtual void GetBlackConfig(const std::string&) {}
    virtual void GetLoginNoticeConfig() {}
    virtual void GetGameNoticeConfig() {}
    virtual void OpenActivityPage() {}
    virtual void OpenActivityNotice() {}
    virtual void OpenRank() {}
    virtual void OpenUserAgreementNoCompany() {}
    // Takes a login id and a title, in that order. A derived class that overrides just one of the
    // two OpenFeedback overloads hides the other for calls made through the derived type; calls
    // through CoreBase still find both.
    virtual void OpenFeedback(const std::string&, const std::string&) {}
    virtual void OpenMarketPlus(const std::string&, const std::string&) {}
    // The numbers are level, score, used coins and left coins. All four are int, so a swapped pair
    // compiles without notice.
    virtual void SumbitRankData(const std::string&, int, int, int, int) {}
    virtual void SetGameName(const std::string&) {}
    virtual std::string GetLsn() { return {}; }
    virtual std::string GetImsi() { return {}; }
    virtual std::string GetImei() { return {}; }
    virtual std::string GetOaid() { return {}; }
    virtual std::string GetAndroidId() { return {}; }
    virtual std::string GetAppKey() { return {}; }
    virtual int GetIsHarmonyOs() { return 0; }
    virtual void OpenInnerUrl(const std::string&) {}
    virtual void OpenDialogWeb(const std::string&, const std::string&) {}
    virtual void OpenActivityWeb(const std::string&, const std::string&) {}
    virtual void NotifyNotification(const std::string&, const std::string&, const std::string&, int,
                                    const std::map<std::string, std::string>&) {}
    virtual void CancleNotification(const std::string&) {}
    virtual void CloseAccount() {}
    virtual void wordFilterUpdate() {}
    // The default answers "" whatever the sentence, so an empty result does not have to mean an
    // empty input.
    virtual std::string wordFilter(const std::string&) { return {}; }
    virtual int getQuestionResState() { return 0; }
    virtual int getSurveyResState() { return 0; }
    virtual std::string getBuyChannel() { return {}; }
    virtual std::string getBuyUserId() { return {}; }
    virtual std::string getConfigPelcorValue(const std::string&) { return {}; }
    virtual void setNodeInfo(const std::string&) {}
    virtual std::string getOpenGLVersion() { return {}; }
    virtual std::string getTqid() { return {}; }
    virtual void setIsShowLog(bool) {}
    virtual std::string getTasksActivities() { return {}; }
    // True by default, unlike GrantedPermission and IsNewUser, so a platform without its own
    // lookup reports any module name as present.
    virtual bool IsExistModule(const std::string&) { return true; }
    virtual void ShowDebugDialog() {}
    virtual void SetLoginId(const std::string&) {}
    virtual void SetAuthForceClose(bool) {}
    virtual int GetAuthState() { return 0; }
    virtual void GameHolidays() {}
    virtual void PullLaunchAppList(const std::string&) {}
    virtual void OpenWebGLGame(const std::string&) {}
    virtual void ReportAbTestAction(const std::string&) {}
    virtual bool IdentityCardVerification(const std::string&) { return false; }
    virtual void OpenClientCenter(const std::string&, const std::string&) {}
    virtual void GetLocationInfo() {}
    virtual bool OpenNotificationSettings() { return false; }
    virtual void OpenDB() {}
    virtual std::string GetCity() { return {}; }
    virtual std::string GetIp() { return {}; }
    virtual std::string GetHostUrl(const std::string&, const std::string&) { return {}; }
    virtual void CancleNotificationAll() {}
    virtual int Fastmark() { return 0; }
    virtual void JumpComment() {}
    virtual void miniGameInit(const std::string&) {}
    virtual void setUserDataUrl(const std::string&) {}
    virtual void setSubscribe(const std::string&) {}
    virtual void closeAutoAlertUserAuth() {}
    virtual void realNameAuthStart() {}
    virtual std::string GetOpenCode() { return {}; }
    virtual std::string TqCallFuncReturn(const std::string&, const std::string&) { return {}; }
    virtual void GetMiniPushConfig() {}
    virtual void navigateToMiniProgram(const std::string&, const std::string&) {}
    virtual std::string GetUserCode() { return {}; }
    virtual void SetServeTimeUrl(const std::string&) {}
    // Both arguments are references to objects of the caller; an override that needs them after
    // the call has to copy them.
    virtual void GameClubButtonCreate(const NativeAdRect&, const GameClubBase&) {}
    virtual void GameClubButtonDestroy() {}
    virtual void GameClubButtonHide() {}
    virtual void GameClubButtonShow() {}
    virtual void GameClubButtonOffTap() {}
    virtual void FeedbackButtonCreate(const NativeAdRect&, const GameClubBase&) {}
    virtual void FeedbackButtonDestroy() {}
    virtual void FeedbackButtonHide() {}
    virtual void FeedbackButtonShow() {}
    virtual void FeedbackButtonOffTap() {}
    virtual void MsgSecCheck(const std::string&) {}
    virtual void OpenPrivacy(const PrivacyConfig&) {}
    virtual void HidePrivacy() {}
    virtual void ShowLoginTip() {}
    virtual void HideLoginTip() {}
    virtual void InitMockConfig(const std::string&) {}
    virtual void ReportSubscribe(const std::string&) {}
    virtual void ChooseMedia(const std::string&) {}
    virtual void UpLoadFile(const std::string&) {}
    virtual bool IsNewUser() { return false; }
    virtual std::string GetDataCdn() { return {}; }
    // CoreManager passes three empty texts, then lv, level, gold and the account type as int, the
    // items as one text, the open id, name and head, and last the force flag.
    virtual void gameSystemLogin(const std::string&, const std::string&, const std::string&, int, int, int,
                                 int, const std::string&, const std::string&, const std::string&,
                                 const std::string&, bool) {}
    // The items come as a map and there is no force flag; the other parameters keep the order of
    // the overload above.
    virtual void gameSystemLogin(const std::string&, const std::string&, const std::string&, int, int, int,
                                 int, const std::map<std::string, std::string>&, const std::string&,
                                 const std::string&, const std::string&) {}
    // CoreManager fills in the login id and the items and sends "" or 0 for everything else, so an
    // override must not take those as real values.
    virtual void gameSystemQuery(const std::string&, const std::string&, const std::string&,
                                 const std::string&, int, int, int, int,
                                 const std::map<std::string, std::string>&, const std::string&,
                                 const std::string&, const std::string&) {}
    // The items are text here, and the ninth argument alone tells the two overloads apart. The
    // fourth int carries the account type.
    virtual void gameSystemQuery(const std::string&, const std::string&, const std::string&,
                                 const std::string&, int, int, int, int, const std::string&,
                                 const std::string&, const std::string&, const std::string&) {}
    virtual void gameSystemReport(const std::string&, int, int, int,
                                  const std::map<std::string, std::string>&, const std::string&,
                                  const std::string&) {}
    // Order: login id, lv, level, gold, items, gold log, tool log. Both logs are "" when the
    // caller of CoreManager used the form without them.
    virtual void gameSystemReport(const std::string&, int, int, int, const std::string&, const std::string&,
                                  const std::string&) {}
    // Order: login id, account id, verify code, account head, account name, and the account type
    // as int.
    virtual void gameSystemBind(const std::string&, const std::string&, const std::string&,
                                const std::string&, const std::string&, int) {}
    // The login id and the last three texts belong to the new account; the three numbers and the
    // items between them are the old values.
    virtual void gameSystemExchangeData(const std::string&, int, int, int, const std::string&,
                                        const std::string&, const std::string&, const std::string&) {}
    virtual void UpdateWxInfoUserData(const std::string&) {}
    virtual void ShareConfigUserData(const std::string&) {}
    virtual void ReceiveAwardUserData(const std::string&) {}
    virtual void gameSystemInviteShare(const std::string&) {}
    virtual void gameSystemInviteAward(const std::string&) {}
    virtual void gameSystemGiftPanel(const std::string&) {}
    virtual void gameSystemGiftShare(const std::string&) {}
    virtual void gameSystemGiftEnter(const std::string&) {}
    virtual void gameSystemGiftAward(const std::string&) {}
    virtual void gameSystemUpdateWxInfo(const std::string&) {}
    virtual void gameSystemGetRankConfig(const std::string&) {}
    virtual void gameSystemUpdateRankScore(const std::string&) {}
    virtual void gameSystemGetRankList(const std::string&) {}
    virtual void gameSystemLockLogin(const std::string&) {}
    virtual void gameSystemGetServerTime(const std::string&) {}
    virtual void gameSystemShareAppMessage(const GameSystemShareInfo&) {}
    // Answered as bare text through DataCallBack, with no action in front, while
    // gameSystemGetServerTime is answered under the action "time".
    virtual void GetServerTime() {}
};

} // namespace zx
