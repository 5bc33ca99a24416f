/*
 * Registers the two test item types with the engine under names in "Test.Game", both with Item as
 * base, and sets up a JSON-saved class for each during static initialisation.
 */
#include "TestItems.h"

#include "engine/core/TypeRegistry.h"

namespace framework::testing {
namespace {

const auto regWeapon = engine::TypeRegistration<TestWeaponSetItem>("TestWeaponSetItem")
                           .FullName("WeaponSetItem", "Test.Game")
                           .Base<Item>();
const auto regSkin = engine::TypeRegistration<TestSkinItem>("TestSkinItem")
                         .FullName("PersonSkinItem", "Test.Game")
                         .Base<Item>();
const engine::JsonSavedClass<TestWeaponSetItem> savedWeapon;
const engine::JsonSavedClass<TestSkinItem> savedSkin;

} // namespace
} // namespace framework::testing
