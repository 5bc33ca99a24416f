#pragma once

#include <string>

namespace zx {

/// The store operations of the platform side; the defaults let a build without it run.
class MarketBase {
public:
    virtual ~MarketBase() = default;
    virtual void init() {}
    virtual bool IsSupportExit() { return true; }
    virtual void OpenExitGame() {}
    virtual bool IsMoreGameBtn() { return false; }
    virtual void OpenMoreGame() {}
    virtual int GetMarketType() { return 0; }
    virtual void OpenMarket(const std::string&) {}
    virtual void OpenAppraise() {}
};

} // namespace zx
