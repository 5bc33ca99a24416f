/*
 * Reads the notice's text flag as an update kind, which CanUpdate combines with the address and
 * version checks.
 */
#include "publisher/sdk/records/UpdateInfo.h"

#include "publisher/sdk/extend/Text.h"
#include "publisher/sdk/records/RecordText.h"

namespace zx {

UpdateInfo::UpdateFlags UpdateInfo::UpdateFlag() const {
    if (flag == "2") {
        return UpdateFlags::Optional;
    }
    // Any text other than "1" or "2", the empty one included, means no update.
    return flag == "1" ? UpdateFlags::Force : UpdateFlags::None;
}

bool UpdateInfo::CanUpdate() const {
    return UpdateFlag() != UpdateFlags::None && !extend::Text::IsBlank(downurl) &&
           !extend::Text::IsBlank(version);
}

std::string UpdateInfo::ToString() const {
    return RecordText(*this);
}

} // namespace zx
