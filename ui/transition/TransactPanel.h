#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "ui/panels/UiPanel.h"

#include <string>

namespace ui {

/// Which way the curtain moves.
struct TransactData : UIPanelData {
    explicit TransactData(bool isOpen = false) : IsOpen(isOpen) {}
    /// "[TransactData IsOpen=True]".
    std::string ToString() const;

    /// True reveals the screen, false covers it.
    bool IsOpen = false;
};

/// The full-screen curtain that scene changes happen behind. It stays shown; updates with TransactData
/// close or open it, and its animator's events report when the screen is covered or visible again.
class TransactPanel : public UiPanel<TransactData> {
public:
    void UpdatePanel(std::shared_ptr<UIPanelData> data) override;

    /// Called by the animation event at the end of the open animation.
    void OnAnimatorOpenAnimationFinished();
    /// Called by the animation event at the end of the close animation.
    void OnAnimatorCloseAnimationFinished();

    /// True while the curtain covers the screen.
    bool IsShow() const { return m_isShow; }
    bool IsOpen() const { return Data() && Data()->IsOpen; }

    engine::Event<TransactPanel&> EventOpenAnimationFinished;
    engine::Event<TransactPanel&> EventCloseAnimationFinished;

    engine::Handle<engine::Animator> m_animator;

private:
    bool m_isShow = false;
};

} // namespace ui
