/*
 * Finds a sub-level's asset reference by id through two parallel lists: the position of the name
 * in LevelInfos is the position of its reference in Levels. Read fills both lists and reports
 * entries without a name and lists of unequal length, yet keeps what it has read, so GetLevel
 * checks its index against Levels as well.
 */
#include "game/levels/LevelsConfigAssets.h"

#include "engine/assets/AssetReadContext.h"
#include "engine/core/TypeRegistry.h"
#include "game/levels/LevelConfig.h"

namespace game {
namespace {

const auto kType =
    engine::TypeRegistration<LevelsConfigAssets>("LevelsConfigAssets").Base<engine::ConfigAsset>();
// This LevelConfig is a configuration asset, not the entry struct nested in LevelsConfig.
const auto kLevelConfig = engine::TypeRegistration<LevelConfig>("LevelConfig").Base<engine::ConfigAsset>();

} // namespace

engine::AssetReference LevelsConfigAssets::GetLevel(const std::string& levelId) const {
    const int index = IndexOf(levelId);
    // Levels may be shorter than LevelInfos, so a name that is found can still have no reference.
    if (index < 0 || static_cast<std::size_t>(index) >= Levels.size()) {
        return engine::AssetReference();
    }
    return Levels[static_cast<std::size_t>(index)];
}

const LevelsConfigAssets::LevelInfo* LevelsConfigAssets::GetLevelInfo(const std::string& levelId) const {
    const int index = IndexOf(levelId);
    // The pointer refers into LevelInfos, so it must not be kept across a change to that list.
    return index < 0 ? nullptr : &LevelInfos[static_cast<std::size_t>(index)];
}

int LevelsConfigAssets::IndexOf(const std::string& levelId) const {
    for (std::size_t i = 0; i < LevelInfos.size(); ++i) {
        if (LevelInfos[i].Name == levelId) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void LevelsConfigAssets::Read(const nlohmann::json& fields, engine::AssetReadContext& context) {
    context.ReadField(fields, "Levels", Levels);
    const auto infos = fields.find("LevelInfos");
    if (infos == fields.end()) {
        return;
    }
    if (!infos->is_array()) {
        context.FieldError("LevelInfos", "must be an array of {Name, NeedInstantiate}");
        return;
    }
    for (std::size_t i = 0; i < infos->size(); ++i) {
        const nlohmann::json& entry = (*infos)[i];
        LevelInfo info;
        const std::string field = "LevelInfos/" + std::to_string(i);
        context.ReadField(entry, "Name", info.Name);
        context.ReadField(entry, "NeedInstantiate", info.NeedInstantiate);
        if (!entry.is_object() || info.Name.empty()) {
            context.FieldError(field, "needs a Name (the sub-level id)");
        }
        // A faulty entry is added all the same to hold its place: if entry 1 of 3 were skipped,
        // entry 2 would move to index 1 and pair with Levels[1].
        LevelInfos.push_back(std::move(info));
    }
    if (LevelInfos.size() != Levels.size()) {
        context.FieldError("LevelInfos", "has " + std::to_string(LevelInfos.size()) +
                                             " entries but Levels has " + std::to_string(Levels.size()));
    }
}

} // namespace game
