#pragma once

#include "engine/routines/RoutineHandle.h"
#include "game/levels/zones/StripCell.h"

namespace engine {
class Animator;
}

namespace game {

/// A sub-level's cell of the sub-level strip; its animator shows it current or completed and plays
/// the completion.
class SubLevelCell : public StripCell {
public:
    /// currentUserIndex is the 0-based current sub-level.
    void Setup(int levelNumber, int currentUserIndex);
    void SetupDots(int levelNumber, int currentUserIndex);
    /// Sets the trigger "completed" after the delay (at once when it is not positive), replacing a
    /// pending one.
    void ShowCompleteAnimation(float delay);
    bool IsCompleteAnimationPending() const { return m_showCompleteAnimationCoroutine.IsRunning(); }

    engine::Handle<engine::Animator> m_animator;

private:
    void SetupSubLevel(int levelNumber, int currentUserIndex, const std::string& text);

    engine::RoutineHandle m_showCompleteAnimationCoroutine;
};

} // namespace game
