/*
 * Registers the crystal currency with the type registry and as a JSON saved class; both constants
 * work through their constructors alone.
 */
#include "framework/profile/CrystalsCurrency.h"

#include "engine/core/TypeRegistry.h"

namespace framework {
namespace {

const auto regCrystalsCurrency =
    engine::TypeRegistration<CrystalsCurrency>("CrystalsCurrency")
        .FullName("Modules.Core.Modules.Scripts.Model.Item.Currency.CrystalsCurrency", "Quarn.Core.Modules")
        .Base<AbstractCurrency>();
const engine::JsonSavedClass<CrystalsCurrency> savedCrystalsCurrency;
} // namespace
} // namespace framework
