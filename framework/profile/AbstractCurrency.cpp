/*
 * Registers the currency base under its name, with Item as its base, while static objects are
 * initialised.
 */
#include "framework/profile/AbstractCurrency.h"

#include "engine/core/TypeRegistry.h"

namespace framework {
namespace {

const auto regAbstractCurrency =
    engine::TypeRegistration<AbstractCurrency>("AbstractCurrency")
        .FullName("Modules.Core.Modules.Scripts.Model.Item.Currency.AbstractCurrency", "Quarn.Core.Modules")
        .Base<Item>();

} // namespace
} // namespace framework
