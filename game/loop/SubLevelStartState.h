#pragma once

#include "game/loop/BaseGameState.h"

namespace game {

class LevelInfo;

/// Shows the sub-level to play; its level object's completion advances the sub-level, its failure ends
/// the level. Only the first outcome of an entry counts, so a double report advances progress once.
class SubLevelStartState : public BaseGameState {
public:
    void OnEnter() override;
    void OnExit() override;
    void OnLevelComplete() override;
    virtual void LoadLevel();
    virtual void OnLevelShowed(LevelInfo* levelInfo) { (void)levelInfo; }
    virtual void OnLevelFail();

protected:
    /// True the first time in an entry; later outcomes are ignored.
    bool TakeOutcome();
    /// Lets the base step take the outcome that a derived step has checked.
    void ReleaseOutcome() { m_hasOutcome = false; }

private:
    engine::EventHandlerId m_levelFailHandler = 0;
    bool m_hasOutcome = false;
};

} // namespace game
