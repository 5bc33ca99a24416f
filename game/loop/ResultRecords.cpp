#include "engine/core/TypeRegistry.h"
#include "game/loop/MoneyProfitData.h"
#include "game/loop/ResultTitleWidgetData.h"

namespace game {
namespace {

// Registered so records that derive from them (the timed event's) are found by their base.
const auto kTitle = engine::TypeRegistration<ResultTitleWidgetData>("ResultTitleWidgetData")
                        .FullName("Quarn.ResultScreen.Data.ResultTitleWidgetData");
const auto kMoney = engine::TypeRegistration<MoneyProfitData>("MoneyProfitData")
                        .FullName("Quarn.ResultScreen.Data.MoneyProfitData");

} // namespace
} // namespace game
