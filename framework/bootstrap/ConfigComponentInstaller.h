#pragma once

#include "engine/assets/ConfigAsset.h"
#include "engine/di/Installer.h"

namespace framework {

/// A component installer described by a configuration asset, so the core loader configs can list it by
/// reference (the geo lookup and consent installers are these).
class ConfigComponentInstaller : public engine::ConfigAsset, public engine::ComponentInstaller {};

} // namespace framework
