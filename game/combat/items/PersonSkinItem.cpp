/*
 * Registers the skin item as a type and as a saved class, and gives it a text form for display.
 */
#include "game/combat/items/PersonSkinItem.h"

#include "engine/core/TypeRegistry.h"
#include "engine/json/JsonMembers.h"
#include "game/combat/items/SavedTypeNames.h"

namespace game {
namespace {

const auto kType = engine::TypeRegistration<PersonSkinItem>("PersonSkinItem")
                       .FullName("PersonSkinItem", kGameCodeModule)
                       .Base<framework::Item>();
const engine::JsonSavedClass<PersonSkinItem> kSaved;

} // namespace

// An item without an id prints an empty one, as "[PersonSkinItem Id=]".
std::string PersonSkinItem::ToString() const {
    return "[PersonSkinItem Id=" + Id().value_or("") + "]";
}

} // namespace game
