#pragma once

#include "engine/core/Behaviour.h"
#include "engine/di/Dependencies.h"
#include "engine/di/IInjectable.h"
#include "framework/profile/User.h"
#include "framework/rewards/RewardConfig.h"

#include <memory>
#include <string_view>

namespace framework {

/// A scene component that gives a reward to the player and saves the profile.
class GetReward : public engine::Behaviour, public engine::IInjectable {
public:
    using InjectDeps = engine::Deps<engine::Dep<framework::User>>;

    void Inject(std::shared_ptr<framework::User> user) { m_user = std::move(user); }
    void InjectDependencies(engine::DiContainer& container) override;

    /// Adds the reward's item (equipping it when it can be) and saves.
    virtual void Apply(const RewardConfig& config);
    /// As Apply(config); the placement is not reported.
    virtual void Apply(const RewardConfig& config, std::string_view placement);

protected:
    std::shared_ptr<framework::User> m_user;
};

} // namespace framework
