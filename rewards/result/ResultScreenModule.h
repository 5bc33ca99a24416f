#pragma once

#include "framework/modules/ModuleWithArgs.h"
#include "game/loop/SessionArgs.h"

namespace rewards {

/// The result screen between the end of a level and the home screen, shown with the level's SessionArgs;
/// its module UI walks the configured steps.
class ResultScreenModule : public framework::ModuleWithArgs<game::SessionArgs> {
public:
    /// The module's name, its type name: shows and hides go by it.
    static constexpr const char* ModuleName = "ResultScreenModule";
};

} // namespace rewards
