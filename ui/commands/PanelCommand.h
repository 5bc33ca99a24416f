#pragma once

#include "engine/core/Handle.h"
#include "engine/rx/Disposable.h"
#include "framework/commands/AbstractCommand.h"

#include <functional>
#include <string>

namespace ui {

class UIPanel;

/// A panel request as a command: it starts on the frame after Execute, so callers and signal listeners can
/// cancel it or attach to it first, and then watches its panel every frame until the panel is where it
/// should be. It completes once: a cancel reports failure at once and nothing later reports again.
class PanelCommand : public framework::AbstractCommand {
public:
    UIPanel* Panel() const { return m_panel.Get(); }
    const std::string& PanelId() const { return m_panelId; }
    bool Canceled() const { return m_canceled; }

    /// Schedules Start for the next frame's update and returns at once.
    void Execute() override;
    /// Marks the command cancelled and completes it with failure at once; it never starts afterwards.
    void Cancel();
    std::string ToString() const override;

protected:
    PanelCommand(std::string panelId, UIPanel* panel);

    virtual void Start() = 0;
    void SetPanel(UIPanel* panel);
    /// The panel, or null after logging and failing the command when it is already gone.
    UIPanel* LivePanelOrFail();
    /// Completes with the result unless the command already completed.
    void Complete(bool success);
    /// Calls the step in every later update phase until it returns false or StopEveryFrame runs.
    void EveryFrame(std::function<bool()> step);
    void StopEveryFrame() { m_everyFrame.Dispose(); }

private:
    engine::Handle<UIPanel> m_panel;
    std::string m_panelId;
    bool m_canceled = false;
    bool m_started = false;
    engine::Disposable m_nextFrame;
    engine::Disposable m_everyFrame;
};

} // namespace ui
