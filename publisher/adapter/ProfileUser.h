#pragma once

#include "publisher/adapter/IPublisherUser.h"

#include <memory>

namespace framework {
class User;
}

namespace publisher {

/// The player's profile as the adapter reads it.
class ProfileUser final : public IPublisherUser {
public:
    explicit ProfileUser(std::shared_ptr<framework::User> user) : m_user(std::move(user)) {}
    int CurrentLevelIndex() const override;

private:
    std::shared_ptr<framework::User> m_user;
};

} // namespace publisher
