#pragma once

#include "engine/di/Dependencies.h"
#include "engine/store/KeyValueStore.h"
#include "game/levels/RepeatLevelsConfig.h"

namespace game {

/// Repeats from a shuffled bag whose first half of the repeatable levels is drawn before its second half;
/// the bag lives in the store under "rrhlc.*".
class RepeatRandomHalfLevelsConfig : public RepeatLevelsConfig {
public:
    using InjectDeps = engine::Deps<engine::OptionalDep<engine::KeyValueStore>>;

    void Inject(std::shared_ptr<engine::KeyValueStore> store) { m_store = std::move(store); }
    void InjectDependencies(engine::DiContainer& container) override;
    LevelConfig GetRepeatLevel(int levelIndex, const std::vector<LevelConfig>& levels) override;

private:
    std::shared_ptr<engine::KeyValueStore> m_store;
};

} // namespace game
