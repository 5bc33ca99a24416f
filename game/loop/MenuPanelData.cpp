/*
 * Registers the menu panel's data record with its framework base class.
 */
#include "game/loop/MenuPanelData.h"

#include "engine/core/TypeRegistry.h"

namespace game {
namespace {

const auto kType = engine::TypeRegistration<MenuPanelData>("MenuPanelData").Base<framework::UIPanelData>();

} // namespace
} // namespace game
