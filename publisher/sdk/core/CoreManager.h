#pragma once

#include "publisher/sdk/BehaviourSingleton.h"
#include "publisher/sdk/core/CoreBase.h"
#include "publisher/sdk/records/Permission.h"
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
    static std::unique_ptr<CoreBase> CreatePlatform();

    using ReportUserDataCallback = std::function<void(bool ret, const std::string& result)>;
    using QuestionCallback = std::function<void(bool isSuc, const std::string& info)>;
    using GameConfigCallback = std::function<void(bool result)>;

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
    void OpenFeedback() { Platform().OpenFeedback(); }
    void OpenUrl(const std::string& url) { Platform().OpenUrl(url); }
    std::string GetConfigValue(const std::string& key) { return Platform().GetConfigValue(key); }
    std::string getAssetsFileData(const std::string& fileName) {
        return Platform().getAssetsFileData(fileName);
    }
    void setGameSystemUrl(const std::string& url, const std::string& version) {
        Platform().setGameSystemUrl(url, version);
    }

    void InitGameConfig(const std::string& version, GameConfigCallback callback);
    void ReportUserData(const std::string& openId, const std::string& json, ReportUserDataCallback callFun);
    void GetReportUserData(const std::string& openId, ReportUserDataCallback callFun);
    void GetMailConfig(const std::string& userId, ReportUserDataCallback callFun);
    void GetBlackConfig(const std::string& userId, ReportUserDataCallback callFun);
    void GetLoginNoticeConfig(ReportUserDataCallback callFun);
    void GetGameNoticeConfig(ReportUserDataCallback callFun);
    void openQuestionH5(const std::string& winId, QuestionCallback callFun);
    void getQuestionWinConfig(QuestionCallback callFun);
    void getVerForNet(QuestionCallback callFun);
    void openSurveyH5(const std::string& winId, QuestionCallback callFun);
    void getSurveyWinConfig(QuestionCallback callFun);
    void getSurveyVerForNet(QuestionCallback callFun);

    /// The update notice now; an empty record when the platform has none.
    UpdateInfo GetUpdateInfo();
    void SetApkUpdateInfoCallBack(std::function<void(const UpdateInfo&)> callback) {
        apkUpdateCallback = std::move(callback);
    }
    void AuthCertify(const std::string& name, const std::string& cardId,
                     std::function<void(int, const std::string&, int)> callback);
    /// Asks for the permissions, joined by '#'.
    void RequestPermission(const std::vector<std::string>& permissions,
                           std::function<void(bool, const Permission&)> callback);
    bool GrantedPermission(const std::string& per) { return Platform().GrantedPermission(per); }
    void OpenQuestionnaire(const std::string& url, std::function<void(bool)> callback);
    void GetAccountLevel(std::function<void(bool, const std::string&)> callback);
    bool openDeepLink(const std::string& url) { return Platform().openDeepLink(url) == 1; }

    /// The launch options as a flat map of texts; anything but a JSON object gives an empty map.
    std::map<std::string, std::string> GetLaunchOption();

    /// Entry points the platform side calls with one text.
    void GetGameConfigCallBack(const std::string& result);
    void ReportUserDataCallBack(const std::string& info);
    void GetQuestionDataCallBack(const std::string& result);
    void GetSurveyDataCallBack(const std::string& result);
    void ApkUpdateCallBack(const std::string& info);
    void AuthCertifyCallBack(const std::string& info);
    void RequestPermissionsCallBack(const std::string& param);
    void QuestionnaireCallBack(const std::string& info);
    void AccountLevelCallBack(const std::string& lev);

protected:
    void init() override;
    void Update() override;

private:
    static void AnswerQuestions(std::map<std::string, std::deque<QuestionCallback>>& queues,
                                const std::string& result);
    template <typename Callback>
    static void Enqueue(std::map<std::string, std::deque<Callback>>& queues, const std::string& action,
                        Callback callback);

    float timer = 1.0f;
    GameConfigCallback getGameConfigCallFun;
    std::map<std::string, std::deque<QuestionCallback>> dicQuestionFunc;
    std::map<std::string, std::deque<QuestionCallback>> dicSurveyFunc;
    std::function<void(const UpdateInfo&)> apkUpdateCallback;
    std::function<void(int, const std::string&, int)> authCertifyCallBack;
    std::function<void(bool, const Permission&)> requestPermissionCallBack;
    std::function<void(bool)> _surveyCallback;
    std::function<void(bool, const std::string&)> accountLevelCallBack;
    std::map<std::string, std::deque<ReportUserDataCallback>> reportUserDataCallback;
};

} // namespace zx
