#pragma once

#include "engine/json/JsonMembers.h"
#include "framework/data/DataModelOf.h"

namespace rewards {

/// The result screen's saved record: how many coin-multiplier offers the player has declined in a row,
/// which picks the entry of the level's multiplier list.
class ResultScreenDataModel {
public:
    static void Describe(engine::JsonMembers<ResultScreenDataModel>& members);

    int ProfitMultiplierTryIndex = 0;
};

/// The result screen's data model, stored under "Quarn.ResultScreen.DataModel.ResultScreenData".
class ResultScreenData : public framework::DataModelOf<ResultScreenDataModel> {};

} // namespace rewards
