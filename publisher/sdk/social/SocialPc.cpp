/*
 * Names each simulated request to ResponseDialog with an empty callback and ignores the arguments;
 * Share keeps SocialBase's empty body.
 */
#include "publisher/sdk/social/SocialPc.h"

#include "publisher/sdk/social/ResponseDialog.h"

namespace zx {

void SocialPc::Login(int) {
    ResponseDialog::ShowResponseDialog("模拟登录请求", {});
}

void SocialPc::GetUserInfo(int) {
    ResponseDialog::ShowResponseDialog("模拟获取用户信息请求", {});
}

void SocialPc::OpenWxCustomer(const std::string&, const std::string&) {
    ResponseDialog::ShowResponseDialog("模拟微信客服请求", {});
}

} // namespace zx
