/*
 * Reads the level index from the profile, or 0 without one.
 */
#include "publisher/adapter/ProfileUser.h"

#include "framework/profile/User.h"

namespace publisher {

int ProfileUser::CurrentLevelIndex() const {
    return m_user != nullptr ? m_user->Data().CurrentLevelIndex.Value() : 0;
}

} // namespace publisher
