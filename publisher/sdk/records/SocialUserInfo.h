#pragma once

#include "engine/json/JsonMembers.h"

#include <string>

namespace zx {

/// The user of a social login; the access token never goes to the log.
struct SocialUserInfo {
    std::string openid;
    std::string accesstoken;
    std::string nickname;
    std::string headimgUrl;

    static void Describe(engine::JsonMembers<SocialUserInfo>& m) {
        m.Field("openid", &SocialUserInfo::openid)
            .Field("accesstoken", &SocialUserInfo::accesstoken)
            .Field("nickname", &SocialUserInfo::nickname)
            .Field("headimgUrl", &SocialUserInfo::headimgUrl);
    }
};

} // namespace zx
