/*
 * Works out which coin multiplier to offer for a level, from a list that is read from the asset
 * and tied to remote fields. A level listed by number uses its own entry; a later level borrows a
 * random entry at a fixed spacing. The result 1 stands for no offer on each path that finds
 * nothing to offer.
 */
#include "rewards/result/LevelMultipliersConfig.h"

#include "engine/assets/AssetReadContext.h"
#include "engine/core/TypeRegistry.h"
#include "engine/random/Random.h"
#include "framework/remote/RemoteField.h"
#include "framework/remote/RemoteJSONField.h"

#include <algorithm>

namespace rewards {
namespace {

const auto kType = engine::TypeRegistration<LevelMultipliersConfig>("LevelMultipliersConfig")
                       .FullName("Quarn.ResultScreen.Configs.LevelMultipliersConfig")
                       .Base<framework::RemoteConfig>();

using Item = LevelMultipliersConfig::LevelMultipliersItem;

/// The item's entry for the number of declined offers; its last entry once they run out.
int MultiplierOf(const Item& item, int tryIndex) {
    if (item.m_multipliers.empty()) {
        return 1;
    }
    // A negative count is treated as 0. With the list 2, 3, 5, the counts -1 and 0 give 2, count 2
    // gives 5, and count 7 also gives 5.
    const std::size_t index = static_cast<std::size_t>(std::max(tryIndex, 0));
    return index < item.m_multipliers.size() ? item.m_multipliers[index] : item.m_multipliers.back();
}

} // namespace

void to_json(nlohmann::json& json, const Item& item) {
    json = nlohmann::json{{"level", item.m_level}, {"multipliers", item.m_multipliers}};
}

void from_json(const nlohmann::json& json, Item& item) {
    // A missing level makes the conversion throw, while a missing multiplier list becomes an empty
    // one, which later yields 1.
    item.m_level = json.at("level").get<int>();
    item.m_multipliers = json.value("multipliers", std::vector<int>{});
}

int LevelMultipliersConfig::GetLevelMultiplier(int level, int tryIndex) const {
    if (m_levelMultipliersItems.empty()) {
        return 1;
    }
    const auto found = std::find_if(m_levelMultipliersItems.begin(), m_levelMultipliersItems.end(),
                                    [level](const Item& item) { return item.m_level == level; });
    // A listed level ignores the spacing, so it keeps its offer even when the spacing is 0.
    if (found != m_levelMultipliersItems.end()) {
        return MultiplierOf(*found, tryIndex);
    }
    // The largest level is searched for, so the items need not be sorted.
    const int lastLevel = std::max_element(m_levelMultipliersItems.begin(), m_levelMultipliersItems.end(),
                                           [](const Item& a, const Item& b) { return a.m_level < b.m_level; })
                              ->m_level;
    // With 9 as the last listed level and a spacing of 3, level 10 has distance 2 and gets no
    // offer, level 11 has distance 3 and gets one, and the next is level 14. An unlisted level
    // below 9 has distance 0 or less and gets none.
    const int distance = level + 1 - lastLevel;
    if (distance <= 0) {
        return 1;
    }
    // A negative count acts like its size, so -1 offers at every level.
    const int each = m_showMultiplierEachLevel;
    if (each == 0 || distance % each != 0) {
        return 1;
    }
    // Drawn anew on each call, so asking twice for the same level can give two different
    // multipliers.
    const int drawn = engine::Random::Range(0, static_cast<int>(m_levelMultipliersItems.size()));
    return MultiplierOf(m_levelMultipliersItems[static_cast<std::size_t>(drawn)], tryIndex);
}

void LevelMultipliersConfig::Read(const nlohmann::json& fields, engine::AssetReadContext& context) {
    context.ReadField(fields, "m_levelMultipliersItems", m_levelMultipliersItems);
    context.ReadField(fields, "m_showMultiplierEachLevel", m_showMultiplierEachLevel);
}

std::vector<framework::RemoteFieldSlot> LevelMultipliersConfig::RemoteFields() {
    return {
        Slot(
            std::make_shared<framework::RemoteJSONField<std::vector<Item>>>("levels_multipliers_config_list"),
            m_levelMultipliersItems),
        Slot(std::make_shared<framework::RemoteIntField>("show_multiplier_each_level"),
             m_showMultiplierEachLevel),
    };
}

} // namespace rewards
