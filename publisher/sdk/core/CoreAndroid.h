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

private:
    AndroidBridge& m_bridge;
};

} // namespace zx
