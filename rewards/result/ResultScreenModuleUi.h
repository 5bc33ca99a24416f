#pragma once

#include "rewards/result/ResultScreenModuleUiBase.h"

namespace rewards {

/// The framework's result screen: each step runs only after the level outcomes it is marked for, and a
/// panel step runs after any level.
class ResultScreenModuleUi : public ResultScreenModuleUiBase {
public:
    ModuleOperationPtr ShowNextScreen(HideOperationPtr hideModuleOperation) override;
};

} // namespace rewards
