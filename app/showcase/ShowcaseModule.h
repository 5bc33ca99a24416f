#pragma once

#include "framework/modules/Module.h"
#include "framework/modules/ModuleUi.h"

namespace app {

/// The demo's main module: the voxel arena shown once start-up loading ends.
class ShowcaseModule : public framework::Module {};

/// The demo module's UI: its start panel is the arena's title and start button.
class ShowcaseModuleUi : public framework::ModuleUi<ShowcaseModule> {};

} // namespace app
