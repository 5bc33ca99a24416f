#pragma once

#include "engine/core/Behaviour.h"
#include "ui/popups/PopupButton.h"

namespace publisher {

/// The game's exit dialog (the adapter's "ExitPanel" child): pauses the game while shown and
/// swaps the home ads for the exit plaque and the message ad. Its buttons are the children
/// "CloseButton", "ExitButton" and "AgainButton".
class ExitView final : public engine::Behaviour {
public:
    void OnClose() { Hide(); }
    void OnAgain() { Hide(); }
    /// Hides the dialog and quits the application.
    void OnExit();

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Hide();
    void Wire(ui::PopupButton& binding, const char* childName, void (ExitView::*handler)());

    /// The time scale found when the dialog showed, put back when it hides.
    float m_timeScaleBefore = 1.0f;
    ui::PopupButton closeBtn;
    ui::PopupButton exitBtn;
    ui::PopupButton againBtn;
};

} // namespace publisher
