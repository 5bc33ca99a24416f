#pragma once

#include "engine/json/JsonMembers.h"

#include <string>
#include <vector>

namespace zx {

/// One permission of a permission answer.
struct PermissionItem {
    std::string permission;
    int grantResult = -1;

    static void Describe(engine::JsonMembers<PermissionItem>& m) {
        m.Field("permission", &PermissionItem::permission).Field("grantResult", &PermissionItem::grantResult);
    }
};

/// The platform's answer to a permission request; status 0 means granted.
struct Permission {
    int requestCode = 0;
    int status = -1;
    std::vector<PermissionItem> list;

    bool IsGranted() const { return status == 0; }

    static void Describe(engine::JsonMembers<Permission>& m) {
        m.Field("requestCode", &Permission::requestCode)
            .Field("status", &Permission::status)
            .Field("list", &Permission::list);
    }
};

} // namespace zx
