#pragma once

#include "engine/rx/ReactiveProperty.h"
#include "framework/commands/AbstractCommand.h"

#include <memory>

namespace framework {

/// One part of the app's loading, run in parallel with the others after the start-up gates.
class IAppSubLoader {
public:
    virtual ~IAppSubLoader() = default;
    /// 0 to 1.
    virtual engine::ReactiveProperty<float>& LoadingProgress() = 0;
    /// The command that loads this part, or none.
    virtual std::shared_ptr<AbstractCommand> GetLoader() = 0;
};

} // namespace framework
