/*
 * Forwards the counter's balance calls to the player profile, adding logic of its own only where
 * an action has to wait for the profile to load.
 */
#include "ui/coins/UserCoinsBalance.h"

#include "framework/profile/User.h"

namespace ui {

double UserCoinsBalance::CoinsCount() const {
    return m_user->CoinsCount();
}

void UserCoinsBalance::SetCoinsCount(double coins) {
    m_user->SetCoinsCount(coins);
}

const engine::IObservable<double>& UserCoinsBalance::CoinsCountReactive() const {
    return m_user->CoinsCountReactive();
}

bool UserCoinsBalance::IsLoaded() const {
    return m_user->IsLoaded();
}

void UserCoinsBalance::WhenLoaded(std::function<void()> action) {
    if (m_user->IsLoaded()) {
        action();
        return;
    }
    // Start panels can show before the start-up loads the profile.
    auto handler = std::make_shared<engine::EventHandlerId>(0);
    // The handler is stored in the user's own event, so a shared pointer in it would make the user
    // keep itself alive.
    std::weak_ptr<framework::User> user = m_user;
    *handler = m_user->Loaded.Add([user, handler, action] {
        if (const auto loaded = user.lock()) {
            loaded->Loaded.Remove(*handler);
        }
        action();
    });
}

void UserCoinsBalance::Save() {
    m_user->Save();
}

} // namespace ui
