#pragma once

#include "framework/data/DataModelOf.h"
#include "shop/model/ShopData.h"

namespace shop::model {

/// The shop's data model, saved under "Quarn.Modules.Shop.Model.DataModel".
class DataModel : public framework::DataModelOf<Data> {};

} // namespace shop::model
