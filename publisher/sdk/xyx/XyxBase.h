#pragma once

#include "publisher/sdk/xyx/NativeListItem.h"

#include <optional>
#include <string>
#include <vector>

namespace zx {

/// The cross-promotion operations of the platform side; without it there is no list.
class XyxBase {
public:
    virtual ~XyxBase() = default;
    virtual void init() {}
    virtual void OpenMiniProgram(const std::string&, const std::string&) {}
    virtual void DownloadApp(const std::string&) {}
    virtual std::string NativeGetConfigString() { return {}; }
    virtual void Exposure(const std::string&, const std::string&) {}
    virtual std::string GetXyxConfigString() { return {}; }
    virtual void RequestXyxConfig(const std::string&) {}
    virtual void XyxAdClickExposure(bool, const std::string&) {}
    /// The list when the platform has it now; nullopt while it is still being fetched.
    virtual std::optional<std::vector<NativeListItem>> LoadRemoteData() { return std::nullopt; }
};

} // namespace zx
