#pragma once

#include "engine/json/JsonMembers.h"

#include <string>

namespace zx {

/// The platform's answer to a report.
struct ReportInfo {
    std::string msg;
    std::string ret;

    static void Describe(engine::JsonMembers<ReportInfo>& m) {
        m.Field("msg", &ReportInfo::msg).Field("ret", &ReportInfo::ret);
    }
};

} // namespace zx
