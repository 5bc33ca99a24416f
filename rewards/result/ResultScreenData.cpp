/*
 * Registers the result screen's saved record and its data model with the type registry, and
 * describes the record's field for JSON.
 */
#include "rewards/result/ResultScreenData.h"

#include "engine/core/TypeRegistry.h"

namespace rewards {
namespace {

const auto kRecord =
    engine::TypeRegistration<ResultScreenDataModel>("ResultScreenDataModel")
        .FullName("Quarn.ResultScreen.DataModel.ResultScreenDataModel", "Quarn.ResultScreen");
const auto kModel = engine::TypeRegistration<ResultScreenData>("ResultScreenData")
                        .FullName("Quarn.ResultScreen.DataModel.ResultScreenData", "Quarn.ResultScreen")
                        .Base<framework::DataModel>();

} // namespace

void ResultScreenDataModel::Describe(engine::JsonMembers<ResultScreenDataModel>& members) {
    // The field is bound under a text name, so renaming the member alone does not change that
    // name.
    members.Field("ProfitMultiplierTryIndex", &ResultScreenDataModel::ProfitMultiplierTryIndex);
}

} // namespace rewards
