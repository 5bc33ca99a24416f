#pragma once

#include "framework/bootstrap/ScriptableModuleInstaller.h"

namespace rewards {

/// The result screen's module installer: the session filler, made at once so it fills every level
/// result, and the saved result screen data.
class ResultScreenInstaller : public framework::ScriptableModuleInstaller {
public:
    void InstallBindings(engine::DiContainer& container) override;
};

} // namespace rewards
