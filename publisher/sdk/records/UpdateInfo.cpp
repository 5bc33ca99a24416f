#include "publisher/sdk/records/UpdateInfo.h"

#include "engine/json/JsonRecord.h"

namespace zx {

namespace {

bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

} // namespace

UpdateInfo::UpdateFlags UpdateInfo::UpdateFlag() const {
    if (flag == "2") {
        return UpdateFlags::Optional;
    }
    return flag == "1" ? UpdateFlags::Force : UpdateFlags::None;
}

bool UpdateInfo::CanUpdate() const {
    return UpdateFlag() != UpdateFlags::None && !IsBlank(downurl) && !IsBlank(version);
}

std::string UpdateInfo::ToString() const {
    return engine::JsonRecord::Write(*this).dump();
}

} // namespace zx
