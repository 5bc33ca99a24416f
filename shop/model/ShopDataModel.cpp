/*
 * Registers the shop's data model under its short and full names while static objects are being
 * initialised.
 */
#include "shop/model/ShopDataModel.h"

#include "engine/core/TypeRegistry.h"

namespace shop::model {
namespace {

const auto kType = engine::TypeRegistration<DataModel>("ShopDataModel")
                       .FullName("Quarn.Modules.Shop.Model.DataModel", "Quarn.Modules.Shop")
                       .Base<framework::DataModel>();

} // namespace
} // namespace shop::model
