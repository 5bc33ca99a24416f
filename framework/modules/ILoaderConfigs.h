#pragma once

#include <memory>
#include <vector>

namespace framework {

class LoadingModuleConfig;

/// The module configurations the bootstrap's loader configs asset holds.
class ILoaderConfigs {
public:
    virtual ~ILoaderConfigs() = default;

    /// The module shown when start-up loading ends.
    virtual std::shared_ptr<LoadingModuleConfig> MainModuleConfig() const = 0;
    /// One config per module, in load order.
    virtual const std::vector<std::shared_ptr<LoadingModuleConfig>>& Configs() const = 0;
};

} // namespace framework
