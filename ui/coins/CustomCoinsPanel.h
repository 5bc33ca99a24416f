#pragma once

#include "ui/coins/CoinsPanel.h"

#include <memory>

namespace ui {

class INoAdsChannel;

/// The game's coin counter: it rebuilds its layout after every change of the shown value, and on a
/// distribution channel without ads it tops an empty balance up and saves the profile on every show.
class CustomCoinsPanel : public CoinsPanel {
public:
    /// What an empty or negative balance is topped up with on a no-ads channel.
    static constexpr double kNoAdsTopUp = 900000.0;

    void InjectDependencies(engine::DiContainer& container) override;

protected:
    void OnBeforeBalanceShown() override;
    void OnShowedCoinsChanged() override;

private:
    /// Optional: without a binding the game is not on a no-ads channel.
    std::shared_ptr<INoAdsChannel> m_noAdsChannel;
};

} // namespace ui
