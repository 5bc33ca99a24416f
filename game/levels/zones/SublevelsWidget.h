#pragma once

#include "engine/core/Handle.h"
#include "engine/di/IInjectable.h"
#include "ui/widgets/UiAnimatedWidget.h"

#include <memory>
#include <vector>

namespace engine {
class Text;
}

namespace framework {
class User;
}

namespace game {

class BaseGameState;
class GameCoreConfig;
class StateManagerProxy;
class SubLevelCell;

/// The strip of the current level's sub-levels with the level's and the next level's numbers; it sets
/// itself up again at every sub-level start and plays the completion of the sub-level just won.
class SublevelsWidget : public ui::UiAnimatedWidget, public engine::IInjectable {
public:
    void InjectDependencies(engine::DiContainer& container) override;
    void ShowWidget(std::shared_ptr<ui::UIPanelData> widgetData, bool immediate) override;
    void HideWidget(bool immediate) override;
    void SetupWidget();

    /// The level the strip stands for (the user's current level index).
    virtual int LevelIndex() const;
    /// The 0-based sub-level being played.
    virtual int SubLevelIndex() const;
    /// The sub-level count of LevelIndex in the level order.
    virtual int SubLevelsCount() const;

    bool m_showOnStart = true;
    engine::Handle<engine::Text> m_currentLevelText;
    engine::Handle<engine::Text> m_nextLevelText;
    std::vector<engine::Handle<SubLevelCell>> m_subLevelCells;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnSubLevelStart(BaseGameState& state);

    std::shared_ptr<GameCoreConfig> m_gameCoreConfig;
    std::shared_ptr<framework::User> m_user;
    std::shared_ptr<StateManagerProxy> m_stateManagerProxy;
    int m_lastUserSubLevelIndex = -1;
    /// The level the stored sub-level index belongs to: a new level starts counting afresh.
    int m_lastLevelIndex = -1;
    bool m_subscribed = false;
};

} // namespace game
