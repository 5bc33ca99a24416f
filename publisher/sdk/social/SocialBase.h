#pragma once

#include <map>
#include <string>

namespace zx {

/// The social operations of the platform side; without it every call does nothing.
class SocialBase {
public:
    virtual ~SocialBase() = default;
    virtual void init() {}
    virtual void Login(int) {}
    virtual void GetUserInfo(int) {}
    virtual void Share(const std::map<std::string, std::string>&) {}
    virtual void OpenWxCustomer(const std::string&, const std::string&) {}
};

} // namespace zx
