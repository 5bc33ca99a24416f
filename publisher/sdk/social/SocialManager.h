#pragma once

#include "publisher/sdk/BehaviourSingleton.h"
#include "publisher/sdk/records/SdkEnums.h"
#include "publisher/sdk/records/SocialUserInfo.h"
#include "publisher/sdk/social/SocialBase.h"

#include <functional>

namespace zx {

/// The publisher's social service: login, user info, share and customer service. Answers carry
/// tokens and user data, so only their sizes reach the log.
class SocialManager final : public BehaviourSingleton<SocialManager, SocialBase> {
public:
    static constexpr const char* kTypeName = "SocialManager";
    static std::unique_ptr<SocialBase> CreatePlatform();

    using UserInfoCallback = std::function<void(bool result, const SocialUserInfo& userInfo)>;

    void Login(LoginType loginType, std::function<void(bool)> callFun);
    void GetUserInfo(LoginType loginType, UserInfoCallback callFun);
    void OpenWxCustomer(const std::string& companyId, const std::string& costumerUrl,
                        std::function<void(int, const std::string&)> callFun);
    void Share(const std::map<std::string, std::string>& attributes) { Platform().Share(attributes); }

    /// Entry points the platform side calls with one text.
    void LoginCallBack(const std::string& result);
    void GetUserInfoCallBack(const std::string& result);
    void WxConsumerCallBack(const std::string& result);

protected:
    void init() override;

private:
    std::function<void(bool)> _loginCallFun;
    UserInfoCallback _getUserInfoCallFun;
    std::function<void(int, const std::string&)> _wxConsumerCallFun;
};

} // namespace zx
