#pragma once

#include "publisher/sdk/social/SocialBase.h"

namespace zx {

/// The desktop simulator of the social service: its requests go to the answer dialog, which shows
/// nothing, so no answer follows.
class SocialPc final : public SocialBase {
public:
    void Login(int type) override;
    void GetUserInfo(int type) override;
    void OpenWxCustomer(const std::string& companyId, const std::string& costumerUrl) override;
};

} // namespace zx
