#pragma once

#include "engine/core/Behaviour.h"

namespace publisher {

/// The game's exit dialog (the adapter's "ExitPanel" child): pauses the game while shown and
/// swaps the home ads for the exit plaque and the message ad. The UI calls the On... handlers
/// from its close, exit and again buttons.
class ExitView final : public engine::Behaviour {
public:
    void OnClose() { Hide(); }
    void OnAgain() { Hide(); }
    /// Hides the dialog and quits the application.
    void OnExit();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Hide();

    /// The time scale found when the dialog showed, put back when it hides.
    float m_timeScaleBefore = 1.0f;
};

} // namespace publisher
