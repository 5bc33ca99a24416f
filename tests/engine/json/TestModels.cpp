/*
 * Registers the test things with the type registry while static objects are initialised, and marks
 * Coin and Slotted as saved classes. The two FullName arguments become the halves of the "$type"
 * tag, so Coin is written as "Test.Items.Coin, Test.Module".
 */
#include "TestModels.h"

#include "engine/core/TypeRegistry.h"

namespace testmodels {
namespace {

const auto regThingInterface = engine::TypeRegistration<IThing>("IThing").AsInterface();
const auto regThing = engine::TypeRegistration<Thing>("Thing").Interface<IThing>();
const auto regCoin =
    engine::TypeRegistration<Coin>("Coin").FullName("Test.Items.Coin", "Test.Module").Base<Thing>();
const auto regSlotted = engine::TypeRegistration<Slotted>("Slotted")
                            .FullName("Test.Items.Config+Slotted", "Test.Other")
                            .Base<Thing>();
// Has a full name like the others but no JsonSavedClass below, so a tag can name it without it
// being a saved class.
const auto regUnsaved =
    engine::TypeRegistration<Unsaved>("Unsaved").FullName("Test.Items.Unsaved", "Test.Module").Base<Thing>();

const engine::JsonSavedClass<Coin> savedCoin;
const engine::JsonSavedClass<Slotted> savedSlotted;

} // namespace
} // namespace testmodels
