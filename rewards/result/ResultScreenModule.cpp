/*
 * Registers the result screen's module type, with the framework's module as its base, in the type
 * registry.
 */
#include "rewards/result/ResultScreenModule.h"

#include "engine/core/TypeRegistry.h"

namespace rewards {
namespace {

const auto kType = engine::TypeRegistration<ResultScreenModule>("ResultScreenModule")
                       .FullName("Quarn.ResultScreen.ResultScreenModule")
                       .Base<framework::Module>();

} // namespace
} // namespace rewards
