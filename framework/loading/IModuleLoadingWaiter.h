#pragma once

namespace framework {

/// A module that holds the loading screen until it is ready.
class IModuleLoadingWaiter {
public:
    virtual ~IModuleLoadingWaiter() = default;
    /// While true, the modules sub-loader does not finish.
    virtual bool NeedWaitLoadingScreen() const = 0;
};

} // namespace framework
