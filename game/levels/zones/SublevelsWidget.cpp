/*
 * Fills a row of cells with the sub-levels of the user's current level and writes that level's
 * number and the next one. SetupWidget does the layout, both when the widget is shown and on each
 * entry to CustomSubLevelStartState, to which ShowWidget subscribes and from which HideWidget
 * unsubscribes. It compares the current sub-level with the last one it saw to decide whether a
 * cell plays its completion. Without a user or a config, the indexes or the count fall back to 0.
 */
#include "game/levels/zones/SublevelsWidget.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/scene/FieldRegistration.h"
#include "engine/ui/Text.h"
#include "framework/profile/User.h"
#include "game/levels/LevelsConfig.h"
#include "game/levels/zones/StripWindow.h"
#include "game/levels/zones/SubLevelCell.h"
#include "game/loop/CustomSubLevelStartState.h"
#include "game/loop/GameCoreConfig.h"
#include "game/loop/StateManagerProxy.h"

namespace game {
namespace {

const auto kType = engine::TypeRegistration<SublevelsWidget>("SublevelsWidget")
                       .Base<ui::UiAnimatedWidget>()
                       .Interface<engine::IInjectable>();
const auto kFields = engine::FieldRegistration<SublevelsWidget>("SublevelsWidget")
                         .Field("m_showOnStart", &SublevelsWidget::m_showOnStart)
                         .Field("m_currentLevelText", &SublevelsWidget::m_currentLevelText)
                         .Field("m_nextLevelText", &SublevelsWidget::m_nextLevelText)
                         .Field("m_subLevelCells", &SublevelsWidget::m_subLevelCells);

constexpr float kCompleteAnimationDelay = 0.5f;

} // namespace

void SublevelsWidget::InjectDependencies(engine::DiContainer& container) {
    m_gameCoreConfig = container.TryResolve<GameCoreConfig>();
    m_user = container.TryResolve<framework::User>();
    m_stateManagerProxy = container.TryResolve<StateManagerProxy>();
}

int SublevelsWidget::LevelIndex() const {
    return m_user != nullptr ? m_user->Data().CurrentLevelIndex.Value() : 0;
}

int SublevelsWidget::SubLevelIndex() const {
    return m_user != nullptr ? m_user->Data().CurrentSubLevel.Value() : 0;
}

// Gives 0 without a config, so the strip is then laid out for the empty range 1 to 0.
int SublevelsWidget::SubLevelsCount() const {
    if (m_gameCoreConfig == nullptr || m_gameCoreConfig->GetLevelsConfig() == nullptr) {
        return 0;
    }
    return static_cast<int>(
        m_gameCoreConfig->GetLevelsConfig()->GetLevelConfig(LevelIndex()).SubLevels.size());
}

void SublevelsWidget::Start() {
    if (m_showOnStart) {
        ShowWidget(nullptr, true);
    }
}

void SublevelsWidget::OnDestroy() {
    // The state manager holds a callback bound to this object, so a widget destroyed while shown
    // has to unsubscribe first.
    if (m_subscribed) {
        HideWidget(true);
    }
}

void SublevelsWidget::ShowWidget(std::shared_ptr<ui::UIPanelData> widgetData, bool immediate) {
    ui::UiAnimatedWidget::ShowWidget(std::move(widgetData), immediate);
    SetupWidget();
    // A second show without a hide in between lays the cells out again but must not subscribe
    // twice.
    if (m_stateManagerProxy != nullptr && !m_subscribed) {
        m_stateManagerProxy->StateEnterSubscribers().Subscribe<CustomSubLevelStartState>(
            StateCallback(this, &SublevelsWidget::OnSubLevelStart));
        m_subscribed = true;
    }
}

void SublevelsWidget::HideWidget(bool immediate) {
    ui::UiAnimatedWidget::HideWidget(immediate);
    // Unsubscribe is given a callback built from the same object and method as in ShowWidget, so
    // the two must change together.
    if (m_stateManagerProxy != nullptr && m_subscribed) {
        m_stateManagerProxy->StateEnterSubscribers().Unsubscribe<CustomSubLevelStartState>(
            StateCallback(this, &SublevelsWidget::OnSubLevelStart));
    }
    m_subscribed = false;
}

void SublevelsWidget::OnSubLevelStart(BaseGameState&) {
    SetupWidget();
}

void SublevelsWidget::SetupWidget() {
    const int level = LevelIndex();
    const int subLevel = SubLevelIndex();
    const int count = SubLevelsCount();
    if (level != m_lastLevelIndex) {
        // The widget may outlive a level (a kept panel): completions count from the new level's start.
        m_lastLevelIndex = level;
        m_lastUserSubLevelIndex = -1;
    }
    bool completed = false;
    // Only steps forward count: with 1 stored, a sub-level of 2 sets completed and stores 2, while
    // a repeat of 2 or a fall back to 1 changes nothing. The first setup of a level just stores
    // the index, since -1 means nothing was seen yet.
    if (m_lastUserSubLevelIndex == -1 || m_lastUserSubLevelIndex < subLevel) {
        completed = m_lastUserSubLevelIndex != -1;
        m_lastUserSubLevelIndex = subLevel;
    }
    if (engine::Text* text = m_currentLevelText.Get()) {
        text->SetText(std::to_string(level + 1));
    }
    if (engine::Text* text = m_nextLevelText.Get()) {
        text->SetText(std::to_string(level + 2));
    }
    // Cell numbers are 1-based and subLevel is 0-based. The result is used to index
    // m_subLevelCells, so Layout must not return more entries than there are cells.
    const auto cells = StripWindow::Layout(static_cast<int>(m_subLevelCells.size()), 1, count, subLevel + 1);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        SubLevelCell* cell = m_subLevelCells[i].Get();
        if (cell == nullptr) {
            continue;
        }
        cell->GetGameObject().SetActive(cells[i].kind != StripWindow::CellKind::Hidden);
        if (cells[i].kind == StripWindow::CellKind::Number) {
            cell->Setup(cells[i].number, subLevel);
            // The 0-based current index equals the 1-based number of the sub-level before it:
            // moving to index 2 plays the completion on cell number 2, which stands for index 1.
            if (completed && cells[i].number == subLevel) {
                cell->ShowCompleteAnimation(kCompleteAnimationDelay);
            }
        } else if (cells[i].kind == StripWindow::CellKind::Dots) {
            cell->SetupDots(cells[i].number, subLevel);
        }
    }
}

} // namespace game
