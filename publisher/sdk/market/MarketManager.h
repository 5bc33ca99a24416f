#pragma once

#include "publisher/sdk/BehaviourSingleton.h"
#include "publisher/sdk/market/MarketBase.h"

namespace zx {

/// The publisher's store forwarders: the platform's own exit dialog, more games, store pages.
class MarketManager final : public BehaviourSingleton<MarketManager, MarketBase> {
public:
    static constexpr const char* kTypeName = "MarketManager";
    static std::unique_ptr<MarketBase> CreatePlatform();

    bool IsSupportExit() { return Platform().IsSupportExit(); }
    void OpenExitGame() { Platform().OpenExitGame(); }
    bool IsMoreGameBtn() { return Platform().IsMoreGameBtn(); }
    void OpenMoreGame() { Platform().OpenMoreGame(); }
    int GetMarketType() { return Platform().GetMarketType(); }
    void OpenMarket(const std::string& packageName) { Platform().OpenMarket(packageName); }
    void OpenAppraise() { Platform().OpenAppraise(); }

    /// The platform's exit dialog when it has one, else every loaded "ExitPanel" object is shown.
    void ShowExitPanel();
};

} // namespace zx
