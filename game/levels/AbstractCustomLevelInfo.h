#pragma once

#include "engine/di/IInjectable.h"
#include "engine/rx/ReactiveProperty.h"
#include "game/levels/LevelInfo.h"

#include <functional>
#include <memory>

namespace engine {
class DiContainer;
}

namespace framework {
class GameDataModel;
}
namespace ui {
class UIManager;
}

namespace game {

/// Base of the game's level objects. While initialised it is the game data's current level object, which
/// the states and panels find it by; IsWin and the reactive game state tell the sub-level's outcome.
class AbstractCustomLevelInfo : public LevelInfo, public engine::IInjectable {
public:
    enum class GameState { nothing = 0, win = 1, loss = 2 };

    void InjectDependencies(engine::DiContainer& container) override;
    void Initialize(std::shared_ptr<LevelConfig> config) override;
    void DeInitialize() override;

    bool IsWin() const { return m_isWin; }
    void SetIsWin(bool isWin) { m_isWin = isWin; }
    engine::ReactiveProperty<GameState>& IsGameState() { return m_isGameState; }

    /// Kinds of level the game loop tells apart: a fight level, the main fight level (with a final
    /// target) and a bonus level. By default they follow the registered class names "FightLevelInfo",
    /// "CustomLevelInfo" and "BonusLevelInfo".
    virtual bool IsFightLevel() const;
    virtual bool IsMainFightLevel() const;
    virtual bool IsBonusLevel() const;

    /// Opens (reveals the screen) or closes the transition curtain; a callback runs 1 s later, unless the
    /// level object is gone by then.
    void SetTransactPanelOpen(bool isOpen, std::function<void()> onComplete = {});

protected:
    bool IsA(const char* typeName) const;

    std::shared_ptr<framework::GameDataModel> GameDataModel;
    std::shared_ptr<ui::UIManager> UIManager;
    engine::ReactiveProperty<GameState> m_isGameState{GameState::nothing};
    bool m_isWin = false;
};

} // namespace game

namespace game {

/// The level object the game data holds now, as a level object of the game, or null.
AbstractCustomLevelInfo* CurrentLevelObject(const framework::GameDataModel* gameData);

} // namespace game
