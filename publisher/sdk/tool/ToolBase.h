#pragma once

#include <cstdint>
#include <string>

namespace zx {

/// The device tools of the platform side; without it every call does nothing.
class ToolBase {
public:
    virtual ~ToolBase() = default;
    virtual void init() {}
    virtual void ShockPhone() {}
    virtual void ShockPhoneTime(std::int64_t) {}
    virtual void ApplicationExit() {}
    virtual void SetKeyEnable() {}
    virtual void ShowToast(const std::string&) {}
    virtual std::string HexUnicodeToStr(const std::string&) { return {}; }
};

} // namespace zx
