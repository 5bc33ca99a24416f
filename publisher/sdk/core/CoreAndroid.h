#pragma once

#include "publisher/sdk/AndroidBridge.h"
#include "publisher/sdk/core/CoreBase.h"

namespace zx {

/// The core operations as calls of the platform side's bridge, one call each.
class CoreAndroid final : public CoreBase {
public:
    explicit CoreAndroid(AndroidBridge& bridge) : m_bridge(bridge) {}

    void OpenUserAgreement() override { m_bridge.CallFun("openUserAgreement"); }
    void OpenPrivacyPolicy() override { m_bridge.CallFun("openPrivacyPolicy"); }
    void OpenUserAgreementByWeb() override { m_bridge.CallFun("openUserAgreementByWeb"); }
    void OpenFeedback() override { m_bridge.CallFun("openFeedback"); }
    std::string GetAppName() override { return m_bridge.CallFun<std::string>("getAppName"); }
    std::string GetChannel() override { return m_bridge.CallFun<std::string>("getChannel"); }
    std::string GetPrjid() override { return m_bridge.CallFun<std::string>("getPrjid"); }
    std::string GetAppid() override { return m_bridge.CallFun<std::string>("getAppid"); }
    std::string GetUuid() override { return m_bridge.CallFun<std::string>("getUuid"); }
    int GetNetState() override { return m_bridge.CallFun<int>("getNetState"); }
    std::string GetPackageName() override { return m_bridge.CallFun<std::string>("getPkgName"); }
    std::string GetVerName() override { return m_bridge.CallFun<std::string>("getVerName"); }
    bool GetAuditSwitch() override { return m_bridge.CallFun<bool>("getAuditSwitch"); }
    std::string GetCustomSwitch(const std::string& key) override {
        return m_bridge.CallFun<std::string>("getCustomSwitch", key);
    }
    void OpenUrl(const std::string& url) override { m_bridge.CallFun("openUrl", url); }
    void InitGameConfig(const std::string& version) override { m_bridge.CallFun("initGameConfig", version); }
    std::string GetConfigValue(const std::string& key) override {
        return m_bridge.CallFun<std::string>("getConfigValue", key);
    }
    void openQuestionH5(const std::string& winId) override { m_bridge.CallFun("openQuestionH5", winId); }
    void getQuestionWinConfig() override { m_bridge.CallFun("getQuestionWinConfig"); }
    void getVerForNet() override { m_bridge.CallFun("getVerForNet"); }
    std::string getAssetsFileData(const std::string& fileName) override {
        return m_bridge.CallFun<std::string>("getAssetsFileData", fileName);
    }
    void ReportUserData(const std::string& openId, const std::string& json) override {
        m_bridge.CallFun("reportUserData", openId, json);
    }
    void GetReportUserData(const std::string& openId) override {
        m_bridge.CallFun("getReportUserData", openId);
    }
    void setGameSystemUrl(const std::string& url, const std::string& version) override {
        m_bridge.CallFun("setGameSystemUrl", url.ends_with('/') ? url : url + "/", version);
    }
    std::string GetLaunchOption() override { return m_bridge.CallFun<std::string>("getLaunchOption"); }
    void openSurveyH5(const std::string& winId) override { m_bridge.CallFun("openSurveyH5", winId); }
    void getSurveyWinConfig() override { m_bridge.CallFun("getSurveyWinConfig"); }
    void getSurveyVerForNet() override { m_bridge.CallFun("getSurveyVerForNet"); }
    std::string getUpdateInfo() override { return m_bridge.CallFun<std::string>("getUpdateInfo"); }
    void AuthCertify(const std::string& name, const std::string& cardId) override {
        m_bridge.CallFun("certification", name, cardId);
    }
    void RequestPermission(const std::string& per) override { m_bridge.CallFun("requestPermissions", per); }
    bool GrantedPermission(const std::string& per) override {
        return m_bridge.CallFun<bool>("grantedPermission", per);
    }
    void OpenQuestionnaire(const std::string& url) override { m_bridge.CallFun("openQuestionnaire", url); }
    void GetAccountLevel() override { m_bridge.CallFun("getAccountLevel"); }
    int openDeepLink(const std::string& openUrl) override {
        return m_bridge.CallFun<int>("openDeepLink", openUrl);
    }
    void setSceneName(const std::string& name) override { m_bridge.CallFun("setSceneName", name); }
    void GetMailConfig(const std::string& userId) override { m_bridge.CallFun("getMailConfig", userId); }
    void GetBlackConfig(const std::string& userId) override { m_bridge.CallFun("getBlackConfig", userId); }
    void GetLoginNoticeConfig() override { m_bridge.CallFun("getLoginNoticeConfig"); }
    void GetGameNoticeConfig() override { m_bridge.CallFun("getGameNoticeConfig"); }
    void OpenActivityPage() override { m_bridge.CallFun("openActivityPage"); }
    void OpenActivityNotice() override { m_bridge.CallFun("openActivityNotice"); }
    void OpenRank() override { m_bridge.CallFun("openRank"); }
    void OpenUserAgreementNoCompany() override { m_bridge.CallFun("openUserAgreementNoCompany"); }
    void OpenFeedback(const std::string& loginId, const std::string& title) override {
        m_bridge.CallFun("openFeedback", loginId, title);
    }
    void OpenMarketPlus(const std::string& url, const std::string& param) override {
        m_bridge.CallFun("openMarketPlus", url, param);
    }
    void SumbitRankData(const std::string& userId, int level, int score, int usedCoins,
                        int leftCoins) override {
        m_bridge.CallFun("sumbitRankData", userId, level, score, usedCoins, leftCoins);
    }
    void SetGameName(const std::string& gameName) override { m_bridge.CallFun("setGameName", gameName); }
    std::string GetLsn() override { return m_bridge.CallFun<std::string>("getLsn"); }
    std::string GetImsi() override { return m_bridge.CallFun<std::string>("getImsi"); }
    std::string GetImei() override { return m_bridge.CallFun<std::string>("getImei"); }
    std::string GetOaid() override { return m_bridge.CallFun<std::string>("getOaid"); }
    std::string GetAndroidId() override { return m_bridge.CallFun<std::string>("getAndroidId"); }
    std::string GetAppKey() override { return m_bridge.CallFun<std::string>("getAppKey"); }
    int GetIsHarmonyOs() override { return m_bridge.CallFun<int>("getIsHarmonyOs"); }
    void OpenInnerUrl(const std::string& url) override { m_bridge.CallFun("openInnerUrl", url); }
    void OpenDialogWeb(const std::string& url, const std::string& title) override {
        m_bridge.CallFun("openDialogWeb", url, title);
    }
    void OpenActivityWeb(const std::string& url, const std::string& title) override {
        m_bridge.CallFun("openActivityWeb", url, title);
    }
    void NotifyNotification(const std::string& id, const std::string& body, const std::string& fireDate,
                            int unitInterval, const std::map<std::string, std::string>& userinfo) override {
        m_bridge.CallFun("notifyNotification", id, body, fireDate, unitInterval, userinfo);
    }
    void CancleNotification(const std::string& id) override { m_bridge.CallFun("cancleNotification", id); }
    void CloseAccount() override { m_bridge.CallFun("closeAccount"); }
    void wordFilterUpdate() override { m_bridge.CallFun("wordFilterUpdate"); }
    std::string wordFilter(const std::string& sentence) override {
        return m_bridge.CallFun<std::string>("wordFilter", sentence);
    }
    int getQuestionResState() override { return m_bridge.CallFun<int>("getQuestionResState"); }
    int getSurveyResState() override { return m_bridge.CallFun<int>("getSurveyResState"); }
    std::string getBuyChannel() override { return m_bridge.CallFun<std::string>("getBuyChannel"); }
    std::string getBuyUserId() override { return m_bridge.CallFun<std::string>("getBuyUserId"); }
    std::string getConfigPelcorValue(const std::string& key) override {
        return m_bridge.CallFun<std::string>("getConfigPelcorValue", key);
    }
    void setNodeInfo(const std::string& nodeInfo) override { m_bridge.CallFun("setNodeInfo", nodeInfo); }
    std::string getOpenGLVersion() override { return m_bridge.CallFun<std::string>("getOpenGLVersion"); }
    std::string getTqid() override { return m_bridge.CallFun<std::string>("getTqid"); }
    void setIsShowLog(bool flag) override { m_bridge.CallFun("setLogFlag", flag); }
    std::string getTasksActivities() override { return m_bridge.CallFun<std::string>("getTasksActvitys"); }
    bool IsExistModule(const std::string& moduleName) override {
        return m_bridge.CallFun<bool>("isExistModule", moduleName);
    }
    void ShowDebugDialog() override { m_bridge.CallFun("showDebugDialog"); }
    void SetLoginId(const std::string& accountId) override { m_bridge.CallFun("setAccountId", accountId); }
    void SetAuthForceClose(bool isForce) override { m_bridge.CallFun("setAuthForceClose", isForce); }
    int GetAuthState() override { return m_bridge.CallFun<int>("authState"); }
    void GameHolidays() override { m_bridge.CallFun("gameHolidays"); }
    void PullLaunchAppList(const std::string& url) override { m_bridge.CallFun("pullLaunchAppList", url); }
    void OpenWebGLGame(const std::string& url) override { m_bridge.CallFun("OpenWebGLGame", url); }
    void ReportAbTestAction(const std::string& action) override {
        m_bridge.CallFun("reportAbTestAction", action);
    }
    bool IdentityCardVerification(const std::string& cardId) override {
        return m_bridge.CallFun<bool>("identityCardVerification", cardId);
    }
    void OpenClientCenter(const std::string& title, const std::string& loginId) override {
        m_bridge.CallFun("openClientCenter", title, loginId);
    }
    void GetLocationInfo() override { m_bridge.CallFun("getLocationInfo"); }
    bool OpenNotificationSettings() override { return m_bridge.CallFun<bool>("openNotificationSettings"); }
    void OpenDB() override { m_bridge.CallFun("openDB"); }
    std::string GetCity() override { return m_bridge.CallFun<std::string>("getCity"); }
    std::string GetIp() override { return m_bridge.CallFun<std::string>("getIp"); }
    std::string GetHostUrl(const std::string& host, const std::string& pro) override {
        return m_bridge.CallFun<std::string>("getHostUrl", host, pro);
    }
    void gameSystemLogin(const std::string& pwd, const std::string& email, const std::string& userName,
                         int lv, int level, int gold, int accountType, const std::string& itemList,
                         const std::string& wxId, const std::string& wxName, const std::string& wxHead,
                         bool /*force: the platform side takes eleven arguments*/) override {
        m_bridge.CallFun("gameSystemLogin", pwd, email, userName, lv, level, gold, accountType, itemList,
                         wxId, wxName, wxHead);
    }
    void gameSystemLogin(const std::string& pwd, const std::string& email, const std::string& userName,
                         int lv, int level, int gold, int accountType,
                         const std::map<std::string, std::string>& itemList, const std::string& wxId,
                         const std::string& wxName, const std::string& wxHead) override {
        m_bridge.CallFun("gameSystemLogin", pwd, email, userName, lv, level, gold, accountType, itemList,
                         wxId, wxName, wxHead);
    }
    void gameSystemQuery(const std::string& loginId, const std::string& pwd, const std::string& email,
                         const std::string& userName, int lv, int level, int gold, int accountType,
                         const std::map<std::string, std::string>& itemList, const std::string& wxId,
                         const std::string& wxName, const std::string& wxHead) override {
        m_bridge.CallFun("gameSystemQuery", loginId, pwd, email, userName, lv, level, gold, accountType,
                         itemList, wxId, wxName, wxHead);
    }
    void gameSystemQuery(const std::string& loginId, const std::string& pwd, const std::string& email,
                         const std::string& userName, int lv, int level, int gold, int accountType,
                         const std::string& itemList, const std::string& wxId, const std::string& wxName,
                         const std::string& wxHead) override {
        m_bridge.CallFun("gameSystemQuery", loginId, pwd, email, userName, lv, level, gold, accountType,
                         itemList, wxId, wxName, wxHead);
    }
    void gameSystemReport(const std::string& loginId, int lv, int level, int gold,
                          const std::map<std::string, std::string>& itemList, const std::string& goldLog,
                          const std::string& toolLog) override {
        m_bridge.CallFun("gameSystemReport", loginId, lv, level, gold, itemList, goldLog, toolLog);
    }
    void gameSystemReport(const std::string& loginId, int lv, int level, int gold,
                          const std::string& itemList, const std::string& goldLog,
                          const std::string& toolLog) override {
        m_bridge.CallFun("gameSystemReport", loginId, lv, level, gold, itemList, goldLog, toolLog);
    }
    void gameSystemBind(const std::string& loginId, const std::string& accountId,
                        const std::string& verifyCode, const std::string& accountHead,
                        const std::string& accountName, int accountType) override {
        m_bridge.CallFun("gameSystemBind", loginId, accountId, verifyCode, accountHead, accountName,
                         accountType);
    }

private:
    AndroidBridge& m_bridge;
};

} // namespace zx
