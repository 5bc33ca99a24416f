#pragma once

#include "engine/di/Dependencies.h"
#include "ui/widgets/IPlayerLevel.h"

#include <memory>

namespace framework {
class User;
}

namespace ui {

/// The player profile's level as the level caption reads it.
class UserPlayerLevel : public IPlayerLevel {
public:
    using ConstructorDeps = engine::Deps<engine::Dep<framework::User>>;

    explicit UserPlayerLevel(std::shared_ptr<framework::User> user) : m_user(std::move(user)) {}

    int CurrentLevelIndex() const override;

private:
    std::shared_ptr<framework::User> m_user;
};

} // namespace ui
