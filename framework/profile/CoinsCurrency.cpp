/*
 * Registers the coin currency with the type registry and declares it as a JSON saved class, both
 * during static initialisation.
 */
#include "framework/profile/CoinsCurrency.h"

#include "engine/core/TypeRegistry.h"

namespace framework {
namespace {

const auto regCoinsCurrency =
    engine::TypeRegistration<CoinsCurrency>("CoinsCurrency")
        .FullName("Modules.Core.Modules.Scripts.Model.Item.Currency.CoinsCurrency", "Quarn.Core.Modules")
        .Base<AbstractCurrency>();
const engine::JsonSavedClass<CoinsCurrency> savedCoinsCurrency;
} // namespace
} // namespace framework
