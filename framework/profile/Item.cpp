/*
 * Registers the item interface and the item base class.
 */
#include "framework/profile/Item.h"

#include "engine/core/TypeRegistry.h"

namespace framework {
namespace {

const auto regIItem = engine::TypeRegistration<IItem>("IItem")
                          .FullName("Modules.Core.Modules.Scripts.Model.Item.IItem", "Quarn.Core.Modules")
                          .AsInterface();
// Constants in one source file initialise top to bottom, so IItem is registered before Item refers
// to it.
const auto regItem = engine::TypeRegistration<Item>("Item")
                         .FullName("Modules.Core.Modules.Scripts.Model.Item.Item", "Quarn.Core.Modules")
                         .Interface<IItem>();

} // namespace
} // namespace framework
