/*
 * Times saving and loading a user profile through the framework's data bindings and an SQLite file
 * on disk. Both benchmarks build the same fixture before their timed loop. Its constructor wires
 * the container, fills the user with items and saves once, so the load benchmark has stored data
 * to read. Its destructor takes the directory away again.
 */
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/store/SqliteKeyValueStore.h"
#include "framework/bootstrap/CoreInstaller.h"
#include "framework/data/DataBindings.h"
#include "framework/profile/CoinsCurrency.h"
#include "framework/profile/User.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

/// A profile of 200 items in a real SQLite store in a directory of its own.
class ProfileOnDisk {
public:
    ProfileOnDisk() {
        engine::Log::SetConsoleEnabled(false);
        // The process id in the name keeps two runs at the same time out of each other's
        // directory.
        m_dir =
            std::filesystem::temp_directory_path() / ("blockbout-bench-data-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir);
        std::shared_ptr<engine::KeyValueStore> store =
            engine::SqliteKeyValueStore::Open(m_dir / "prefs.sqlite3");
        m_container = engine::DiContainer::Create("Bench");
        m_container->Bind<engine::KeyValueStore>().FromInstance(store);
        framework::CoreInstaller::BindCommandFactories(*m_container);
        framework::DataBindings::BindStorage(*m_container);
        framework::DataBindings::BindCommandFactories(*m_container);
        framework::DataBindings::BindDataModels(*m_container);
        // The bindings are all made before this call, and the first Resolve comes after it.
        m_container->FinishInstall();
        m_user = m_container->Resolve<framework::User>();
        m_user->Load();
        // Starts at 1, so it adds 199 items, item_1 to item_199. The 200 checked after loading
        // counts one more that is not added here.
        for (int i = 1; i < 200; ++i) {
            auto item = std::make_shared<framework::CoinsCurrency>();
            item->SetId("item_" + std::to_string(i));
            item->SetValue(i);
            m_user->AddItem(item);
        }
        m_user->Save();
    }
    ~ProfileOnDisk() {
        // The user goes before the container it was resolved from, and the directory is deleted
        // last.
        m_user.reset();
        m_container->Dispose();
        m_container.reset();
        std::filesystem::remove_all(m_dir);
    }

    framework::User& GetUser() { return *m_user; }

private:
    std::filesystem::path m_dir;
    std::shared_ptr<engine::DiContainer> m_container;
    std::shared_ptr<framework::User> m_user;
};

void BM_SaveProfileOf200Items(benchmark::State& state) {
    ProfileOnDisk profile;
    for (auto _ : state) {
        benchmark::DoNotOptimize(profile.GetUser().Save());
    }
}
BENCHMARK(BM_SaveProfileOf200Items)->Unit(benchmark::kMicrosecond);

void BM_LoadProfileOf200Items(benchmark::State& state) {
    ProfileOnDisk profile;
    for (auto _ : state) {
        benchmark::DoNotOptimize(profile.GetUser().Load());
    }
    // Checked after the loop so the count costs no measured time. A load that appended to the
    // items in memory instead of replacing them would end above 200 and be reported.
    if (profile.GetUser().Data().Items().size() != 200) {
        state.SkipWithError("the profile did not read back its 200 items");
    }
}
BENCHMARK(BM_LoadProfileOf200Items)->Unit(benchmark::kMicrosecond);

} // namespace
