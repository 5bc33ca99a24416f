/*
 * Adapts the player profile to ICoinsBalance, so the counter needs to know nothing of the profile
 * type.
 */
#pragma once

#include "engine/di/Dependencies.h"
#include "ui/coins/ICoinsBalance.h"

#include <memory>

namespace framework {
class User;
}

namespace ui {

/// The player profile's coins as the coin counter reads them.
class UserCoinsBalance : public ICoinsBalance {
public:
    using ConstructorDeps = engine::Deps<engine::Dep<framework::User>>;

    // ConstructorDeps lists this constructor's argument for the container, so the two have to
    // change together.
    explicit UserCoinsBalance(std::shared_ptr<framework::User> user) : m_user(std::move(user)) {}

    double CoinsCount() const override;
    void SetCoinsCount(double coins) override;
    const engine::IObservable<double>& CoinsCountReactive() const override;
    void Save() override;
    bool IsLoaded() const override;
    void WhenLoaded(std::function<void()> action) override;

private:
    // The methods use it without a check, so it must not be null.
    std::shared_ptr<framework::User> m_user;
};

} // namespace ui
