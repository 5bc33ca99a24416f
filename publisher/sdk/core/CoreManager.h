/*
 * Gives callers one object for the platform's core calls. Many methods pass straight through to
 * Platform(), a CoreBase, and return its answer at once. The others store a callback and then call
 * the platform; the answer comes back later through one of the entry points, which finds the
 * callback and runs it. Callbacks matched by action wait in maps of deques and are paired with
 * answers in order of request, while the rest have one slot each. This state has no lock, so
 * requests and answers have to run on one thread.
 */
#pragma once

#include "publisher/sdk/BehaviourSingleton.h"
#include "publisher/sdk/core/CoreBase.h"
#include "publisher/sdk/records/Permission.h"
#include "publisher/sdk/records/SdkEnums.h"
#include "publisher/sdk/records/UpdateInfo.h"

#include <deque>
#include <functional>
#include <map>
#include <string>

namespace zx {

/// The publisher's core service: channel and identifiers, agreement pages, configuration values,
/// the answer queues of requests the platform answers later, and the layer's one-second heartbeat.
class CoreManager final : public BehaviourSingleton<CoreManager, CoreBase> {
public:
    static constexpr const char* kTypeName = "CoreManager";
    // The caller owns the returned object. It is built from the current runtime's bridge, so the
    // runtime has to exist first.
    static std::unique_ptr<CoreBase> CreatePlatform();

    using ReportUserDataCallback = std::function<void(bool ret, const std::string& result)>;
    using QuestionCallback = std::function<void(bool isSuc, const std::string& info)>;
    using GameConfigCallback = std::function<void(bool result)>;

    // The pass-through methods add no check and no cache. What a caller sees when the platform has
    // nothing to say is set by the defaults in CoreBase, such as -1 for GetNetState.
    std::string GetChannel() { return Platform().GetChannel(); }
    std::string GetAppName() { return Platform().GetAppName(); }
    std::string GetPrjid() { return Platform().GetPrjid(); }
    std::string GetAppid() { return Platform().GetAppid(); }
    std::string GetUuid() { return Platform().GetUuid(); }
    int GetNetState() { return Platform().GetNetState(); }
    std::string GetPackageName() { return Platform().GetPackageName(); }
    std::string GetVerName() { return Platform().GetVerName(); }
    bool GetAuditSwitch() { return Platform().GetAuditSwitch(); }
    std::string GetCustomSwitch(const std::string& key) { return Platform().GetCustomSwitch(key); }
    void OpenUserAgreement() { Platform().OpenUserAgreement(); }
    void OpenPrivacyPolicy() { Platform().OpenPrivacyPolicy(); }
    void OpenUserAgreementByWeb() { Platform().OpenUserAgreementByWeb(); }
    // The overload further down takes a login id and a title; the two reach different platform
    // calls.
    void OpenFeedback() { Platform().OpenFeedback(); }
    void OpenUrl(const std::string& url) { Platform().OpenUrl(url); }
    std::string GetConfigValue(const std::string& key) { return Platform().GetConfigValue(key); }
    std::string getAssetsFileData(const std::string& fileName) {
        return Platform().getAssetsFileData(fileName);
    }
    void setGameSystemUrl(const std::string& url, const std::string& version) {
        Platform().setGameSystemUrl(url, version);
    }
    // Sends a name chosen by the caller. GetSceneNameCallBack sends the active scene's name
    // through the same platform call, so the platform hears both, in the order of the calls.
    void setSceneName(const std::string& name) { Platform().setSceneName(name); }
    void gameSystemShareAppMessage(const GameSystemShareInfo& info) {
        Platform().gameSystemShareAppMessage(info);
    }
    void OpenActivityPage() { Platform().OpenActivityPage(); }
    void OpenActivityNotice() { Platform().OpenActivityNotice(); }
    void OpenRank() { Platform().OpenRank(); }
    void OpenUserAgreementNoCompany() { Platform().OpenUserAgreementNoCompany(); }
    void OpenFeedback(const std::string& loginId, const std::string& title) {
        Platform().OpenFeedback(loginId, title);
    }
    void OpenMarketPlus(const std::string& url, const std::string& param) {
        Platform().OpenMarketPlus(url, param);
    }
    // The order of the four numbers is the same as in the platform call, and nothing here checks
    // their range.
    void SumbitRankData(const std::string& userId, int level, int score, int usedCoins, int leftCoins) {
        Platform().SumbitRankData(userId, level, score, usedCoins, leftCoins);
    }
    void SetGameName(const std::string& gameName) { Platform().SetGameName(gameName); }
    std::string GetLsn() { return Platform().GetLsn(); }
    std::string GetImsi() { return Platform().GetImsi(); }
    std::string GetImei() { return Platform().GetImei(); }
    std::string GetOaid() { return Platform().GetOaid(); }
    std::string GetAndroidId() { return Platform().GetAndroidId(); }
    std::string GetAppKey() { return Platform().GetAppKey(); }
    int GetIsHarmonyOs() { return Platform().GetIsHarmonyOs(); }
    void OpenInnerUrl(const std::string& url) { Platform().OpenInnerUrl(url); }
    void OpenDialogWeb(const std::string& url, const std::string& title) {
        Platform().OpenDialogWeb(url, title);
    }
    void OpenActivityWeb(const std::string& url, const std::string& title) {
        Platform().OpenActivityWeb(url, title);
    }
    // fireDate goes on as text and unitInterval as a plain number; neither is checked here, so a
    // wrong format shows up on the platform side at the earliest.
    void NotifyNotification(const std::string& id, const std::string& body, const std::string& fireDate,
                            int unitInterval, const std::map<std::string, std::string>& userinfo) {
        Platform().NotifyNotification(id, body, fireDate, unitInterval, userinfo);
    }
    void CancleNotification(const std::string& id) { Platform().CancleNotification(id); }
    void CloseAccount() { Platform().CloseAccount(); }
    void wordFilterUpdate() { Platform().wordFilterUpdate(); }
    std::string wordFilter(const std::string& sentence) { return Platform().wordFilter(sentence); }
    int getQuestionResState() { return Platform().getQuestionResState(); }
    int getSurveyResState() { return Platform().getSurveyResState(); }
    // The platform call starts with a lower-case letter, as do those behind GetBuyUserId, GetTqid,
    // GetTasksActivities, SetUserDataUrl, CloseAutoAlertUserAuth and RealNameAuthStart. An
    // override needs the spelling of CoreBase.
    std::string GetBuyChannel() { return Platform().getBuyChannel(); }
    std::string GetBuyUserId() { return Platform().getBuyUserId(); }
    std::string getConfigPelcorValue(const std::string& key) { return Platform().getConfigPelcorValue(key); }
    void setNodeInfo(const std::string& nodeInfo) { Platform().setNodeInfo(nodeInfo); }
    std::string getOpenGLVersion() { return Platform().getOpenGLVersion(); }
    std::string GetTqid() { return Platform().getTqid(); }
    void setIsShowLog(bool flag) { Platform().setIsShowLog(flag); }
    std::string GetTasksActivities() { return Platform().getTasksActivities(); }
    bool IsExistModule(const std::string& moduleName) { return Platform().IsExistModule(moduleName); }
    void ShowDebugDialog() { Platform().ShowDebugDialog(); }
    void SetLoginId(const std::string& accountId) { Platform().SetLoginId(accountId); }
    void SetAuthForceClose(bool isForce) { Platform().SetAuthForceClose(isForce); }
    // Returns the platform's GetAuthState unchanged; the two names differ, so search for that one
    // on the platform side.
    int GetAuthSwith() { return Platform().GetAuthState(); }
    void GameHolidays() { Platform().GameHolidays(); }
    void PullLaunchAppList(const std::string& url) { Platform().PullLaunchAppList(url); }
    void OpenWebGLGame(const std::string& url) { Platform().OpenWebGLGame(url); }
    void ReportAbTestAction(const std::string& action) { Platform().ReportAbTestAction(action); }
    // Answers at once and takes just the card id, while AuthCertify takes a name as well and
    // reports through its callback.
    bool IdentityCardVerification(const std::string& cardId) {
        return Platform().IdentityCardVerification(cardId);
    }
    void OpenClientCenter(const std::string& title, const std::string& loginId) {
        Platform().OpenClientCenter(title, loginId);
    }
    void GetLocationInfo() { Platform().GetLocationInfo(); }
    bool OpenNotificationSettings() { return Platform().OpenNotificationSettings(); }
    void OpenDB() { Platform().OpenDB(); }
    std::string GetCity() { return Platform().GetCity(); }
    std::string GetIp() { return Platform().GetIp(); }
    std::string GetHostUrl(const std::string& host, const std::string& pro) {
        return Platform().GetHostUrl(host, pro);
    }
    void CancleNotificationAll() { Platform().CancleNotificationAll(); }
    int Fastmark() { return Platform().Fastmark(); }
    void JumpComment() { Platform().JumpComment(); }
    void miniGameInit(const std::string& param) { Platform().miniGameInit(param); }
    void SetUserDataUrl(const std::string& url) { Platform().setUserDataUrl(url); }
    void setSubscribe(const std::string& param) { Platform().setSubscribe(param); }
    void CloseAutoAlertUserAuth() { Platform().closeAutoAlertUserAuth(); }
    void RealNameAuthStart() { Platform().realNameAuthStart(); }
    std::string GetOpenCode() { return Platform().GetOpenCode(); }
    std::string TqCallFuncReturn(const std::string& funcName, const std::string& param) {
        return Platform().TqCallFuncReturn(funcName, param);
    }
    void GetMiniPushConfig() { Platform().GetMiniPushConfig(); }
    void navigateToMiniProgram(const std::string& appId, const std::string& path) {
        Platform().navigateToMiniProgram(appId, path);
    }
    std::string GetUserCode() { return Platform().GetUserCode(); }
    void SetServeTimeUrl(const std::string& url) { Platform().SetServeTimeUrl(url); }
    // No button state is kept here: Hide, Show, OffTap and Destroy are passed on whether or not a
    // button was created before.
    void GameClubButtonCreate(const NativeAdRect& rect, const GameClubBase& param) {
        Platform().GameClubButtonCreate(rect, param);
    }
    void GameClubButtonDestroy() { Platform().GameClubButtonDestroy(); }
    void GameClubButtonHide() { Platform().GameClubButtonHide(); }
    void GameClubButtonShow() { Platform().GameClubButtonShow(); }
    void GameClubButtonOffTap() { Platform().GameClubButtonOffTap(); }
    // Separate platform calls from those of the game club button, but the same GameClubBase
    // record, so a change to that record touches both buttons.
    void FeedbackButtonCreate(const NativeAdRect& rect, const GameClubBase& param) {
        Platform().FeedbackButtonCreate(rect, param);
    }
    void FeedbackButtonDestroy() { Platform().FeedbackButtonDestroy(); }
    void FeedbackButtonHide() { Platform().FeedbackButtonHide(); }
    void FeedbackButtonShow() { Platform().FeedbackButtonShow(); }
    void FeedbackButtonOffTap() { Platform().FeedbackButtonOffTap(); }
    void MsgSecCheck(const std::string& content) { Platform().MsgSecCheck(content); }
    void OpenPrivacy(const PrivacyConfig& config) { Platform().OpenPrivacy(config); }
    void HidePrivacy() { Platform().HidePrivacy(); }
    void ShowLoginTip() { Platform().ShowLoginTip(); }
    void HideLoginTip() { Platform().HideLoginTip(); }
    void InitMockConfig(const std::string& param) { Platform().InitMockConfig(param); }
    void ReportSubscribe(const std::string& param) { Platform().ReportSubscribe(param); }
    void ChooseMedia(const std::string& param) { Platform().ChooseMedia(param); }
    void UpLoadFile(const std::string& path) { Platform().UpLoadFile(path); }
    bool IsNewUser() { return Platform().IsNewUser(); }
    std::string GetDataCdn() { return Platform().GetDataCdn(); }

    /// The mini-game account system; each answer comes back under its action (see ReportUserDataCallBack).
    using ItemMap = std::map<std::string, std::string>;
    // Waits under the action "login". The account type comes before the numbers here, while the
    // platform call takes it after gold. callFun must hold a function: the answer calls it as it
    // is, and calling an empty std::function throws std::bad_function_call.
    void gameSystemLogin(const std::string& openId, const std::string& wxName, const std::string& wxHead,
                         AccountType accountType, int lv, int level, int gold, const ItemMap& itemList,
                         ReportUserDataCallback callFun);
    // The force flag has no default, so the number of arguments tells the two login overloads
    // apart.
    void gameSystemLogin(const std::string& openId, const std::string& wxName, const std::string& wxHead,
                         AccountType accountType, int lv, int level, int gold, const std::string& itemList,
                         bool force, ReportUserDataCallback callFun);
    // Also waits under "login", so queries and logins form one line and their answers have to come
    // in the order of the requests.
    void gameSystemQuery(const std::string& loginId, const ItemMap& itemList, ReportUserDataCallback callFun);
    void gameSystemQuery(const std::string& loginId, AccountType accountType, const std::string& itemList,
                         ReportUserDataCallback callFun);
    // Has as many parameters as the next overload, so the type of the items decides between them.
    // A bare {} fits both a map and a string; pass a typed value.
    void gameSystemReport(const std::string& loginId, int lv, int level, int gold, const ItemMap& itemList,
                          const std::string& goldLog, const std::string& toolLog,
                          ReportUserDataCallback callFun);
    void gameSystemReport(const std::string& loginId, int lv, int level, int gold,
                          const std::string& itemList, const std::string& goldLog, const std::string& toolLog,
                          ReportUserDataCallback callFun);
    // Short form for callers without logs; it sends both logs as "" and waits under "report" like
    // the longer ones.
    void gameSystemReport(const std::string& loginId, int lv, int level, int gold,
                          const std::string& itemList, ReportUserDataCallback callFun);
    void gameSystemExchangeData(const std::string& newLoginId, int oldLv, int oldLevel, int oldGold,
                                const std::string& oldItemList, const std::string& newOpenId,
                                const std::string& newWxName, const std::string& newWxHead,
                                ReportUserDataCallback callFun);
    // The account type comes last here and in the platform call, where it is an int. The answer is
    // expected under "bind".
    void gameSystemBind(const std::string& loginId, const std::string& accountId,
                        const std::string& verifyCode, const std::string& accountHead,
                        const std::string& accountName, AccountType accountType,
                        ReportUserDataCallback callFun);
    /// Account operations whose parameters only the platform side defines, as one text.
    void UpdateWxInfoUserData(const std::string& param, ReportUserDataCallback callFun) {
        // Shares the "updateWxInfo" queue with gameSystemUpdateWxInfo. When both wait, the first
        // answer goes to whichever was asked first.
        Queue("updateWxInfo", std::move(callFun)).UpdateWxInfoUserData(param);
    }
    void ShareConfigUserData(const std::string& param, ReportUserDataCallback callFun) {
        // The action text links request and answer: "shareConfig#true#x" runs this callback with
        // true and "x". Changing the text here needs the same change on the platform side.
        Queue("shareConfig", std::move(callFun)).ShareConfigUserData(param);
    }
    void ReceiveAwardUserData(const std::string& param, ReportUserDataCallback callFun) {
        Queue("receiveAward", std::move(callFun)).ReceiveAwardUserData(param);
    }
    void gameSystemInviteShare(const std::string& param, ReportUserDataCallback callFun) {
        Queue("inviteShare", std::move(callFun)).gameSystemInviteShare(param);
    }
    void gameSystemInviteAward(const std::string& param, ReportUserDataCallback callFun) {
        Queue("inviteAward", std::move(callFun)).gameSystemInviteAward(param);
    }
    void gameSystemGiftPanel(const std::string& param, ReportUserDataCallback callFun) {
        Queue("giftPanel", std::move(callFun)).gameSystemGiftPanel(param);
    }
    void gameSystemGiftShare(const std::string& param, ReportUserDataCallback callFun) {
        Queue("giftShare", std::move(callFun)).gameSystemGiftShare(param);
    }
    void gameSystemGiftEnter(const std::string& param, ReportUserDataCallback callFun) {
        Queue("giftEnter", std::move(callFun)).gameSystemGiftEnter(param);
    }
    void gameSystemGiftAward(const std::string& param, ReportUserDataCallback callFun) {
        Queue("giftAward", std::move(callFun)).gameSystemGiftAward(param);
    }
    void gameSystemUpdateWxInfo(const std::string& param, ReportUserDataCallback callFun) {
        Queue("updateWxInfo", std::move(callFun)).gameSystemUpdateWxInfo(param);
    }
    void gameSystemGetRankConfig(const std::string& param, ReportUserDataCallback callFun) {
        // The action is not always the method's name: this one waits for "rankConfig", and the
        // next ones for "rankUpScore", "rankList", "lock" and "time".
        Queue("rankConfig", std::move(callFun)).gameSystemGetRankConfig(param);
    }
    void gameSystemUpdateRankScore(const std::string& param, ReportUserDataCallback callFun) {
        Queue("rankUpScore", std::move(callFun)).gameSystemUpdateRankScore(param);
    }
    void gameSystemGetRankList(const std::string& param, ReportUserDataCallback callFun) {
        Queue("rankList", std::move(callFun)).gameSystemGetRankList(param);
    }
    void gameSystemLockLogin(const std::string& param, ReportUserDataCallback callFun) {
        Queue("lock", std::move(callFun)).gameSystemLockLogin(param);
    }
    void gameSystemGetServerTime(const std::string& param, ReportUserDataCallback callFun) {
        // Queued per request and answered through ReportUserDataCallBack, so several can wait at
        // once, unlike GetServerTime below with its single slot.
        Queue("time", std::move(callFun)).gameSystemGetServerTime(param);
    }

    /// The server time, answered later through DataCallBack.
    void GetServerTime(std::function<void(const std::string&)> callback);

    // The callback gets true when the answer is "0". It must stay valid beyond the first answer,
    // as it is kept and may run again.
    void InitGameConfig(const std::string& version, GameConfigCallback callback);
    // json is sent as it is, without being parsed, so malformed JSON is not noticed on this side.
    // The answer is expected under "update".
    void ReportUserData(const std::string& openId, const std::string& json, ReportUserDataCallback callFun);
    void GetReportUserData(const std::string& openId, ReportUserDataCallback callFun);
    void GetMailConfig(const std::string& userId, ReportUserDataCallback callFun);
    void GetBlackConfig(const std::string& userId, ReportUserDataCallback callFun);
    void GetLoginNoticeConfig(ReportUserDataCallback callFun);
    void GetGameNoticeConfig(ReportUserDataCallback callFun);
    // isSuc is false when the answer is "close#0" and true for any other "close" answer, even one
    // without info.
    void openQuestionH5(const std::string& winId, QuestionCallback callFun);
    // isSuc tells whether the answer had an info part, which may itself be empty; getVerForNet
    // follows the same rule.
    void getQuestionWinConfig(QuestionCallback callFun);
    void getVerForNet(QuestionCallback callFun);
    // The three survey requests mirror the questionnaire ones above, but their answers have to
    // come through GetSurveyDataCallBack, which searches the survey map.
    void openSurveyH5(const std::string& winId, QuestionCallback callFun);
    void getSurveyWinConfig(QuestionCallback callFun);
    void getSurveyVerForNet(QuestionCallback callFun);

    /// The update notice now; an empty record when the platform has none.
    UpdateInfo GetUpdateInfo();
    // Stays set, so further notices reach it too. A notice that comes before it is set is dropped,
    // so set it early; an empty function turns the notices off.
    void SetApkUpdateInfoCallBack(std::function<void(const UpdateInfo&)> callback) {
        apkUpdateCallback = std::move(callback);
    }
    // The callback gets the first number, the text and the last number of the answer. An answer in
    // another form is logged and dropped without a call.
    void AuthCertify(const std::string& name, const std::string& cardId,
                     std::function<void(int, const std::string&, int)> callback);
    /// Asks for the permissions, joined by '#'.
    void RequestPermission(const std::vector<std::string>& permissions,
                           std::function<void(bool, const Permission&)> callback);
    // Passes the text on as it is; nothing is joined or split here.
    bool GrantedPermission(const std::string& per) { return Platform().GrantedPermission(per); }
    // The callback gets true for the answer "true" and false for any other. A second call replaces
    // the callback of the first.
    void OpenQuestionnaire(const std::string& url, std::function<void(bool)> callback);
    // On an empty answer the callback gets false and "-1"; otherwise true and the level as text.
    void GetAccountLevel(std::function<void(bool, const std::string&)> callback);
    // Folds the platform's code into a boolean: 1 is true, and every other code, including the
    // CoreBase default 0, is false.
    bool openDeepLink(const std::string& url) { return Platform().openDeepLink(url) == 1; }

    /// The text of the element `key` under the current channel's element of the package file
    /// "GameConfig.xml" (root, one element per channel, one per key); "" when there is none.
    std::string getGameConfigXmlByKey(const std::string& key);

    /// The launch options as a flat map of texts; anything but a JSON object gives an empty map.
    std::map<std::string, std::string> GetLaunchOption();

    /// Entry points the platform side calls with one text.
    void GetGameConfigCallBack(const std::string& result);
    // Expects action#ret#result and runs the oldest callback of that action. An answer that nobody
    // waits for is noted in the debug log and dropped.
    void ReportUserDataCallBack(const std::string& info);
    // Expects action#info or a bare action; what follows the first '#' is the info, with further
    // '#' left in it.
    void GetQuestionDataCallBack(const std::string& result);
    void GetSurveyDataCallBack(const std::string& result);
    // Expects a JSON object with the fields of UpdateInfo; without a callback set, the text is not
    // even parsed.
    void ApkUpdateCallBack(const std::string& info);
    // Expects number#text#number, for example "1#ok#2".
    void AuthCertifyCallBack(const std::string& info);
    void RequestPermissionsCallBack(const std::string& param);
    void QuestionnaireCallBack(const std::string& info);
    void AccountLevelCallBack(const std::string& lev);
    // Hands the text unchanged to the callback of GetServerTime. There is no action in front, so
    // this entry point can serve just one kind of request.
    void DataCallBack(const std::string& info);
    /// Tells the platform side the active scene's name; the platform's text is not used.
    void GetSceneNameCallBack(const std::string& unused = {});

protected:
    // Pairs each entry point with the name the platform side uses. It has to run before the first
    // request, or the answer has no name to arrive under.
    void init() override;
    // Takes one frame's time off the countdown per call, so it keeps real seconds just when it
    // runs once per frame.
    void Update() override;

private:
    // Gets the map as an argument, so questionnaires and surveys share one way of reading answers
    // while their callbacks stay apart.
    static void AnswerQuestions(std::map<std::string, std::deque<QuestionCallback>>& queues,
                                const std::string& result);
    /// Enqueues the callback under the action and answers the platform object to call.
    CoreBase& Queue(const std::string& action, ReportUserDataCallback callFun);
    // Defined in CoreManager.cpp, where it is instantiated; the inline methods of this header
    // therefore go through Queue. Callback is deduced from the map and from the argument, so both
    // must have the same std::function type, and a bare lambda has to be converted first.
    template <typename Callback>
    static void Enqueue(std::map<std::string, std::deque<Callback>>& queues, const std::string& action,
                        Callback callback);

    // Seconds left until the next InitTimer call. It starts at 1.0, so the first call comes after
    // about a second and not in the first frame.
    float timer = 1.0f;
    // Kept after an answer, as are apkUpdateCallback, authCertifyCallBack and _surveyCallback:
    // each is replaced by the next request or setter call, not by an answer.
    GameConfigCallback getGameConfigCallFun;
    // Keyed by "close", "queryPopList" or "downComplete". A deque that has run empty stays in the
    // map.
    std::map<std::string, std::deque<QuestionCallback>> dicQuestionFunc;
    // Same keys as dicQuestionFunc. It is a map of its own because the action alone cannot tell a
    // survey answer from a questionnaire answer.
    std::map<std::string, std::deque<QuestionCallback>> dicSurveyFunc;
    std::function<void(const UpdateInfo&)> apkUpdateCallback;
    std::function<void(int, const std::string&, int)> authCertifyCallBack;
    // Moved out when the answer arrives, so it runs at most once per request and is null between
    // requests; accountLevelCallBack and dataCallFun work the same way.
    std::function<void(bool, const Permission&)> requestPermissionCallBack;
    std::function<void(bool)> _surveyCallback;
    std::function<void(bool, const std::string&)> accountLevelCallBack;
    // Holds the callbacks of the account, mail, black and notice requests by action. One key can
    // serve several methods, as "login" does for login and query, so the order within a deque is
    // what pairs an answer with its request.
    std::map<std::string, std::deque<ReportUserDataCallback>> reportUserDataCallback;
    std::function<void(const std::string&)> dataCallFun;
};

} // namespace zx
