#pragma once

#include <string>

namespace zx {

/// The core operations of the platform side the game's layer uses; the defaults let a build
/// without it run (no channel, no network state, audit switch on).
class CoreBase {
public:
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
    virtual int GetNetState() { return -1; }
    virtual std::string GetPackageName() { return {}; }
    virtual std::string GetVerName() { return {}; }
    virtual bool GetAuditSwitch() { return true; }
    virtual std::string GetCustomSwitch(const std::string&) { return {}; }
    virtual void OpenUrl(const std::string&) {}
    virtual void InitGameConfig(const std::string&) {}
    virtual std::string GetConfigValue(const std::string&) { return {}; }
    virtual void openQuestionH5(const std::string&) {}
    virtual void getQuestionWinConfig() {}
    virtual void getVerForNet() {}
    virtual std::string getAssetsFileData(const std::string&) { return {}; }
    virtual void ReportUserData(const std::string&, const std::string&) {}
    virtual void GetReportUserData(const std::string&) {}
    virtual void setGameSystemUrl(const std::string&, const std::string&) {}
    virtual std::string GetLaunchOption() { return {}; }
    virtual void openSurveyH5(const std::string&) {}
    virtual void getSurveyWinConfig() {}
    virtual void getSurveyVerForNet() {}
    virtual std::string getUpdateInfo() { return {}; }
    virtual void AuthCertify(const std::string&, const std::string&) {}
    virtual void RequestPermission(const std::string&) {}
    virtual bool GrantedPermission(const std::string&) { return false; }
    virtual void OpenQuestionnaire(const std::string&) {}
    virtual void GetAccountLevel() {}
    virtual int openDeepLink(const std::string&) { return 0; }
    virtual void setSceneName(const std::string&) {}
    virtual void GetMailConfig(const std::string&) {}
    virtual void GetBlackConfig(const std::string&) {}
    virtual void GetLoginNoticeConfig() {}
    virtual void GetGameNoticeConfig() {}
};

} // namespace zx
