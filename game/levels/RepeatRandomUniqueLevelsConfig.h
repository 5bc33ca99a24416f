#pragma once

#include "engine/di/Dependencies.h"
#include "engine/store/KeyValueStore.h"
#include "game/levels/RepeatLevelsConfig.h"

namespace game {

/// Repeats from a shuffled bag of every repeatable level, so none comes back before all have played; the
/// bag lives in the store under "rrulc.*". Asking again for the last level, or for the one before it,
/// gives the same answer without drawing.
class RepeatRandomUniqueLevelsConfig : public RepeatLevelsConfig {
public:
    using InjectDeps = engine::Deps<engine::OptionalDep<engine::KeyValueStore>>;

    void Inject(std::shared_ptr<engine::KeyValueStore> store) { m_store = std::move(store); }
    void InjectDependencies(engine::DiContainer& container) override;
    LevelConfig GetRepeatLevel(int levelIndex, const std::vector<LevelConfig>& levels) override;

private:
    std::shared_ptr<engine::KeyValueStore> m_store;
};

} // namespace game
