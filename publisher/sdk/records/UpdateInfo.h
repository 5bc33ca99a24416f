#pragma once

#include "engine/json/JsonMembers.h"

#include <string>

namespace zx {

/// An application update notice, as the platform sends it.
struct UpdateInfo {
    enum class UpdateFlags { None = 0, Force = 1, Optional = 2 };

    std::string server;
    std::string progressType;
    std::string flag;
    std::string downurl;
    std::string domain;
    std::string resultCode;
    std::string notifyIcon;
    std::string version;
    std::string tips;

    UpdateFlags UpdateFlag() const;
    /// An update is offered and says where and what it is.
    bool CanUpdate() const;
    /// Empty when no update is offered.
    std::string GetDownurl() const { return UpdateFlag() == UpdateFlags::None ? std::string() : downurl; }
    std::string GetVersion() const { return UpdateFlag() == UpdateFlags::None ? std::string() : version; }
    std::string ToString() const;

    static void Describe(engine::JsonMembers<UpdateInfo>& m) {
        m.Field("server", &UpdateInfo::server)
            .Field("progressType", &UpdateInfo::progressType)
            .Field("flag", &UpdateInfo::flag)
            .Field("downurl", &UpdateInfo::downurl)
            .Field("domain", &UpdateInfo::domain)
            .Field("resultCode", &UpdateInfo::resultCode)
            .Field("notifyIcon", &UpdateInfo::notifyIcon)
            .Field("version", &UpdateInfo::version)
            .Field("tips", &UpdateInfo::tips);
    }
};

} // namespace zx
