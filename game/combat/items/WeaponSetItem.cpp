/*
 * Registers the owned weapon set under its saved type name, sets it up for JSON saving and writes
 * it out as text.
 */
#include "game/combat/items/WeaponSetItem.h"

#include "engine/core/TypeRegistry.h"
#include "engine/json/JsonMembers.h"
#include "game/combat/items/SavedTypeNames.h"

namespace game {
namespace {

const auto kType = engine::TypeRegistration<WeaponSetItem>("WeaponSetItem")
                       .FullName("WeaponSetItem", kGameCodeModule)
                       .Base<framework::Item>();
const engine::JsonSavedClass<WeaponSetItem> kSaved;

} // namespace

std::string WeaponSetItem::ToString() const {
    // An item without an id prints an empty one.
    return "[WeaponSetItem Id=" + Id().value_or("") + " SlotIndex=" + std::to_string(SlotIndex) + "]";
}

} // namespace game
