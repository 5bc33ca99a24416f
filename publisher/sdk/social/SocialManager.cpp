/*
 * Sends social requests to the platform object and turns its text answers into typed callbacks.
 * init registers the three answer methods under the names the platform side calls. There is one
 * callback slot per kind of request, so a newer request replaces the callback of an older one, and
 * an answer leaves the slot filled.
 */
#include "publisher/sdk/social/SocialManager.h"

#include "engine/json/JsonRecord.h"
#include "engine/json/JsonText.h"
#include "publisher/sdk/extend/Log.h"
#include "publisher/sdk/social/SocialAndroid.h"

#include <charconv>

#include <nlohmann/json.hpp>

namespace zx {

std::unique_ptr<SocialBase> SocialManager::CreatePlatform() {
    return std::make_unique<SocialAndroid>(PublisherRuntime::Current()->Bridge());
}

void SocialManager::init() {
    AddEntryPoint("LoginCallBack", &SocialManager::LoginCallBack);
    AddEntryPoint("GetUserInfoCallBack", &SocialManager::GetUserInfoCallBack);
    AddEntryPoint("WxConsumerCallBack", &SocialManager::WxConsumerCallBack);
}

void SocialManager::Login(LoginType loginType, std::function<void(bool)> callFun) {
    // Stored before the platform call, so an answer arriving during that call already finds its
    // callback.
    _loginCallFun = std::move(callFun);
    Platform().Login(static_cast<int>(loginType));
}

void SocialManager::GetUserInfo(LoginType loginType, UserInfoCallback callFun) {
    _getUserInfoCallFun = std::move(callFun);
    Platform().GetUserInfo(static_cast<int>(loginType));
}

void SocialManager::OpenWxCustomer(const std::string& companyId, const std::string& costumerUrl,
                                   std::function<void(int, const std::string&)> callFun) {
    _wxConsumerCallFun = std::move(callFun);
    Platform().OpenWxCustomer(companyId, costumerUrl);
}

void SocialManager::LoginCallBack(const std::string& result) {
    extend::Log::Debug("Social LoginCallBack result = " + extend::Log::Sized("login answer", result));
    if (_loginCallFun) {
        // The comparison is exact: "True" or "1" reports false.
        _loginCallFun(result == "true");
    }
}

void SocialManager::GetUserInfoCallBack(const std::string& result) {
    extend::Log::Debug("Social result = " + extend::Log::Sized("user info answer", result));
    static constexpr std::string_view kSuccess = "#true";
    // The marker follows the JSON directly: {"openid":"a"}#true succeeds and leaves {"openid":"a"}
    // to parse.
    const bool success = result.ends_with(kSuccess);
    SocialUserInfo userInfo;
    if (success) {
        const nlohmann::json parsed =
            engine::ParseJsonOrDiscarded(result.substr(0, result.size() - kSuccess.size()));
        // With any other payload userInfo keeps its empty fields while success stays true.
        if (parsed.is_object()) {
            engine::JsonRecord::Read(parsed, userInfo, "SocialManager::GetUserInfoCallBack");
        }
    }
    if (_getUserInfoCallFun) {
        _getUserInfoCallFun(success, userInfo);
    }
}

void SocialManager::WxConsumerCallBack(const std::string& result) {
    extend::Log::Debug("Social WxConsumerCallBack result = " +
                       extend::Log::Sized("customer service answer", result));
    // Starting at index 1 keeps a leading # from being the separator. "1000#ok" splits at 4 into
    // status 1000 and text "ok".
    const std::size_t split = result.find('#', 1);
    if (split == std::string::npos || !_wxConsumerCallFun) {
        return;
    }
    int status = 0;
    const auto [end, error] = std::from_chars(result.data(), result.data() + split, status);
    // The number must fill the whole prefix: "10a#x" stops at the a, short of the split, and is
    // rejected.
    if (error != std::errc() || end != result.data() + split) {
        engine::Log::Warning(std::string(extend::Log::Pre) +
                             "SocialManager::WxConsumerCallBack: status is no number");
        return;
    }
    _wxConsumerCallFun(status, result.substr(split + 1));
}

} // namespace zx
