#pragma once

#include <map>
#include <string>
#include <vector>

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
    virtual void ShareAppMessage(const std::string&, const std::string&) {}
    virtual void OnShareAppMessage(const std::string&, const std::string&) {}
    virtual void GetUserInteractiveStorage(const std::vector<std::string>&) {}
    virtual void SetUserInteractiveStorage(const std::map<std::string, std::string>&) {}
};

} // namespace zx
