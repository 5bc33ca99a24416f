/*
 * Gives shop tests a loaded profile, game data and rewards resources over one in-memory store. The
 * constructor loads the data models and prepares one rewards group, Add puts entries into it, and
 * Container builds a new container around the same shared objects. A change made through User or
 * GameData is therefore seen by whatever was injected from such a container.
 */
#pragma once

#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "framework/rewards/RewardsResourcesManager.h"
#include "game/combat/items/PersonSkinShopItemConfig.h"
#include "game/combat/items/WeaponSetShopItemConfig.h"
#include "game/loop/GameConfig.h"
#include "tests/support/framework/DataContainer.h"

#include <memory>
#include <string>
#include <vector>

namespace shop::testing {

// The id doubles as the name. Entry<T>("axes", 300) gives a non-default entry with Id and name
// "axes" and price 300; without a price it costs 100.
template <typename T>
std::shared_ptr<T> Entry(const std::string& id, double price = 100, bool isDefault = false) {
    auto entry = std::make_shared<T>();
    entry->Id = id;
    entry->SetName(id);
    entry->Price = price;
    entry->IsDefault = isDefault;
    return entry;
}

/// A profile and game data over an in-memory store, the game config and rewards resources holding the
/// entries the test adds (one resource asset, one group), all in one container.
class ShopFixture {
public:
    ShopFixture() {
        engine::Log::SetConsoleEnabled(false);
        // A fixed seed makes random picks repeat from run to run.
        engine::Random::InitState(11);
        m_data.LoadAll();
        // Add writes to the front group, so one must exist before the first call.
        m_resources->RewardsResourcesGroups().emplace_back();
        m_rewards->AddRewardsResources("Rewards/Shop", m_resources);
    }

    void Add(const std::shared_ptr<framework::RewardConfig>& config) {
        framework::RewardResourcesData data;
        data.m_rewardConfig = config;
        m_resources->RewardsResourcesGroups().front().m_rewardResourcesDatas.push_back(data);
    }
    /// A container for one start, with the fixture's services and the saved-data commands bound.
    std::shared_ptr<engine::DiContainer> Container() {
        // The caller may bind more and must then call FinishInstall, and Dispose when done.
        auto container = engine::DiContainer::Create("Shop");
        container->Bind<engine::KeyValueStore>().FromInstance(m_store);
        framework::CoreInstaller::BindCommandFactories(*container);
        framework::DataBindings::BindStorage(*container);
        framework::DataBindings::BindCommandFactories(*container);
        // These are the instances m_data loaded, not second copies, so tests and injected code
        // share one balance and one inventory.
        container->Bind<framework::User>().FromInstance(m_data.GetUser());
        container->Bind<framework::GameDataModel>().FromInstance(m_data.GetGameData());
        container->Bind<game::GameConfig>().FromInstance(m_config);
        container->Bind<framework::RewardsResourcesManager>().FromInstance(m_rewards);
        return container;
    }
    std::shared_ptr<framework::User> User() { return m_data.GetUser(); }
    framework::GameData& GameData() { return m_data.GetGameData()->Data(); }

    std::shared_ptr<engine::MemoryKeyValueStore> m_store = std::make_shared<engine::MemoryKeyValueStore>();
    // Built from m_store, so it must stay declared after it.
    framework::testing::DataStart m_data{m_store};
    std::shared_ptr<game::GameConfig> m_config = std::make_shared<game::GameConfig>();
    std::shared_ptr<framework::RewardsResources> m_resources =
        std::make_shared<framework::RewardsResources>();
    std::shared_ptr<framework::RewardsResourcesManager> m_rewards =
        std::make_shared<framework::RewardsResourcesManager>();
};

} // namespace shop::testing
