/*
 * Hands a reward's item to the injected user profile and then saves that profile. Injection has to
 * come before Apply, which otherwise logs an error and grants nothing.
 */
#include "framework/rewards/GetReward.h"

#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"

namespace framework {
namespace {

const auto regGetReward = engine::TypeRegistration<GetReward>("GetReward")
                              .FullName("Quarn.Modules.Core.Modules.Rewards.GetReward")
                              .Base<engine::Behaviour>()
                              .Interface<engine::IInjectable>();

} // namespace

void GetReward::InjectDependencies(engine::DiContainer& container) {
    container.InjectDeclared(*this);
}

void GetReward::Apply(const RewardConfig& config) {
    if (m_user == nullptr) {
        engine::Log::Error("GetReward: Apply: no profile was injected; " + config.ToString() +
                           " is not given");
        return;
    }
    m_user->AddItem(config.GetRewardItem(), true, true);
    m_user->Save();
}

// Forwards through the virtual one-argument overload, so a subclass overriding that one changes
// the outcome of both.
void GetReward::Apply(const RewardConfig& config, std::string_view) {
    Apply(config);
}

} // namespace framework
