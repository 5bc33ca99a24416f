// Saved-data costs: a profile of 200 items written and read back (goal: under 1 ms each), and one
// store write of a 10 KB text (goal: under 2 ms).
#include "engine/core/TypeRegistry.h"
#include "engine/json/SavedJson.h"
#include "engine/store/SqliteKeyValueStore.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

/// Counts as a reactive amount.
class Amount {
public:
    const double& Value() const { return m_value; }
    void SetValue(double value) { m_value = value; }
    // The amount starts at 0 and cannot be empty, so there is no state to report as missing.
    bool HasValue() const { return true; }

private:
    double m_value = 0;
};

struct IBenchItem {
    virtual ~IBenchItem() = default;
};

class BenchItem final : public IBenchItem {
public:
    int SlotIndex = -1;
    bool IsEquipable = true;
    // Empty until set; ProfileOf200Items gives every item one.
    std::optional<std::string> Id;
    Amount ReactiveValue;
    double Value = 0;

    // Pairs each saved name with its member. A new member has to be added here too, or the
    // benchmark's JSON leaves it out.
    static void Describe(engine::JsonMembers<BenchItem>& m) {
        m.Field("SlotIndex", &BenchItem::SlotIndex)
            .Field("IsEquipable", &BenchItem::IsEquipable)
            .Field("Id", &BenchItem::Id)
            .Field("ReactiveValue", &BenchItem::ReactiveValue)
            .Field("Value", &BenchItem::Value);
    }
};

struct BenchProfile {
    int CurrentLevelNumber = 1;
    float PlayTime = 0;
    // The element type is an interface without data, so it cannot describe any fields itself.
    // BenchItem does that, and the registrations below tie it to IBenchItem.
    std::vector<std::shared_ptr<IBenchItem>> Items;

    static void Describe(engine::JsonMembers<BenchProfile>& m) {
        m.Field("CurrentLevelNumber", &BenchProfile::CurrentLevelNumber)
            .Field("PlayTime", &BenchProfile::PlayTime)
            .Field("Items", &BenchProfile::Items);
    }
};

// Constants in one file are initialised from top to bottom, so the interface is registered before
// the class that names it.
const auto regInterface = engine::TypeRegistration<IBenchItem>("IBenchItem").AsInterface();
const auto regItem = engine::TypeRegistration<BenchItem>("BenchItem")
                         .FullName("Bench.BenchItem", "Bench")
                         .Interface<IBenchItem>();
// Nothing refers to this object by name; constructing it is its whole use.
const engine::JsonSavedClass<BenchItem> savedItem;

// Items differ from each other in a fixed pattern, so each run handles the same data. Item 5 gets
// slot 1, id "weapon_set_5" and 6.25 as both its plain and its reactive value.
BenchProfile ProfileOf200Items() {
    BenchProfile profile;
    profile.PlayTime = 1234.5f;
    for (int i = 0; i < 200; ++i) {
        auto item = std::make_shared<BenchItem>();
        item->SlotIndex = i % 4;
        item->Id = "weapon_set_" + std::to_string(i);
        item->Value = i * 1.25;
        item->ReactiveValue.SetValue(item->Value);
        profile.Items.push_back(item);
    }
    return profile;
}

void BM_WriteProfileOf200Items(benchmark::State& state) {
    const BenchProfile profile = ProfileOf200Items();
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::SavedJson::Write(profile));
    }
}
BENCHMARK(BM_WriteProfileOf200Items)->Unit(benchmark::kMicrosecond);

void BM_ReadProfileOf200Items(benchmark::State& state) {
    // The input comes from the same writer the other benchmark times, and writing it is not
    // measured here.
    const std::string text = engine::SavedJson::Write(ProfileOf200Items());
    for (auto _ : state) {
        // A new profile each time, so every read starts with no items. Building and freeing it are
        // part of the measured time.
        BenchProfile profile;
        benchmark::DoNotOptimize(engine::SavedJson::Read(text, profile, "bench"));
        benchmark::DoNotOptimize(profile.Items.size());
    }
}
BENCHMARK(BM_ReadProfileOf200Items)->Unit(benchmark::kMicrosecond);

void BM_StoreWriteOf10KbText(benchmark::State& state) {
    // mkdtemp writes the final name over the X characters, so it needs a string it may change.
    std::string pattern = (std::filesystem::temp_directory_path() / "blockbout-bench-XXXXXX").string();
    const std::filesystem::path directory = mkdtemp(pattern.data());
    {
        // The inner block drops this handle to the store before the directory is removed.
        auto store = engine::SqliteKeyValueStore::Open(directory / "prefs.sqlite3");
        std::string text(10 * 1024, 'x');
        int counter = 0;
        for (auto _ : state) {
            // Makes each text differ from the one before, so no write repeats the stored value.
            // The letter runs from a to z and starts over at the 27th write.
            text[0] = static_cast<char>('a' + counter++ % 26);
            benchmark::DoNotOptimize(store->SetString("Bench.Profile", text));
        }
    }
    std::filesystem::remove_all(directory);
}
BENCHMARK(BM_StoreWriteOf10KbText)->Unit(benchmark::kMicrosecond);

} // namespace
