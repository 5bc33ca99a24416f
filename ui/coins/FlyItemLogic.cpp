/*
 * Registers the flight base type, which CoinsPanel looks up to load its asset.
 */
#include "ui/coins/FlyItemLogic.h"

#include "engine/core/TypeRegistry.h"

namespace ui {

namespace {
const auto kType = engine::TypeRegistration<FlyItemLogic>("FlyItemLogic").Base<engine::ConfigAsset>();
} // namespace

} // namespace ui
