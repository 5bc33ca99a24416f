/*
 * Runs the saved-data layer over a key-value store that the test supplies. A DataStart binds the
 * store, the commands and the data models, and LoadAll then runs the loaders; a second DataStart
 * over the same store plays the next launch. RefusingStore can be that store when a test needs
 * saves to fail.
 */
#pragma once

#include "engine/di/DiContainer.h"
#include "engine/store/MemoryKeyValueStore.h"
#include "framework/bootstrap/CoreInstaller.h"
#include "framework/data/DataBindings.h"
#include "framework/data/DataModel.h"
#include "framework/gamedata/GameDataModel.h"
#include "framework/profile/User.h"

#include <memory>
#include <string>
#include <vector>

namespace framework::testing {

/// A store whose writes can be made to fail, as a full disk would.
class RefusingStore final : public engine::KeyValueStore {
public:
    // May be switched in the middle of a test; reads and deletes go on working.
    bool refuseWrites = false;
    engine::MemoryKeyValueStore inner;

    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override {
        return inner.GetString(key, defaultValue);
    }
    bool SetString(std::string_view key, std::string_view value) override {
        // While writes are refused the inner store is not touched: the call returns false and the
        // old value stays readable.
        return !refuseWrites && inner.SetString(key, value);
    }
    int GetInt(std::string_view key, int defaultValue = 0) const override {
        return inner.GetInt(key, defaultValue);
    }
    bool SetInt(std::string_view key, int value) override {
        return !refuseWrites && inner.SetInt(key, value);
    }
    bool HasKey(std::string_view key) const override { return inner.HasKey(key); }
    bool DeleteKey(std::string_view key) override { return inner.DeleteKey(key); }
};

/// One application start: a container with the saved-data bindings over a store that outlives it.
class DataStart {
public:
    // Loads nothing by itself; call LoadAll before relying on saved values. The store must be
    // bound ahead of FinishInstall, like the other bindings.
    explicit DataStart(std::shared_ptr<engine::KeyValueStore> store)
        : m_container(engine::DiContainer::Create("App")) {
        m_container->Bind<engine::KeyValueStore>().FromInstance(std::move(store));
        CoreInstaller::BindCommandFactories(*m_container);
        DataBindings::BindStorage(*m_container);
        DataBindings::BindCommandFactories(*m_container);
        DataBindings::BindDataModels(*m_container);
        m_container->FinishInstall();
    }
    ~DataStart() { m_container->Dispose(); }

    /// Runs every data model's load in binding order; the results in that order.
    std::vector<bool> LoadAll() {
        std::vector<bool> results;
        for (const auto& model : m_container->ResolveAll<DataModel>()) {
            bool success = false;
            auto command = model->GetLoader();
            // The handler writes to a local of this loop turn, so the command has to finish inside
            // Execute. One that is still running afterwards counts as false.
            command->Completed.Add([&success](framework::ICommand&, bool ok) { success = ok; });
            command->Execute();
            results.push_back(command->IsCompleted() && success);
        }
        return results;
    }

    engine::DiContainer& Container() { return *m_container; }
    // Hands out shared ownership, so a User kept by a test can outlive this start, but the
    // container is disposed with it.
    std::shared_ptr<User> GetUser() { return m_container->Resolve<User>(); }
    std::shared_ptr<GameDataModel> GetGameData() { return m_container->Resolve<GameDataModel>(); }

private:
    std::shared_ptr<engine::DiContainer> m_container;
};

// Used to read the saved profile straight from the store, so it must equal the key the profile is
// saved under.
inline constexpr const char* UserKey = "Modules.Core.Modules.Scripts.Model.User.User";
inline constexpr const char* GameDataKey = "Modules.Core.Modules.Scripts.Model.GameData.GameDataModel";

} // namespace framework::testing
