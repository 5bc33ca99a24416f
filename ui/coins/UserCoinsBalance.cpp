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

void UserCoinsBalance::Save() {
    m_user->Save();
}

} // namespace ui
