#include "ui/widgets/UserPlayerLevel.h"

#include "framework/profile/User.h"

namespace ui {

int UserPlayerLevel::CurrentLevelIndex() const {
    // The profile replaces its saved object on every load, so it is read afresh each time.
    return m_user->Data().CurrentLevelIndex.Value();
}

} // namespace ui
