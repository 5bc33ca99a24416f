#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Handle.h"

#include <string>

namespace ui {

/// Which side a panel's show or hide animation moves it from.
enum class MoveHorizontalAlign { Center = 0, Left = 1, Right = 2 };
enum class MoveVerticalAlign { Center = 0, Top = 1, Bottom = 2 };

/// Drives one animator of a panel or widget through the shared show and hide graph contract.
class UIPanelAnimator {
public:
    /// How one show or hide plays.
    struct Config {
        float m_delay = 0.0f;
        float m_speed = 1.0f;
        bool m_useInstance = false;
        bool m_useScale = false;
        MoveHorizontalAlign m_horizontalAlign = MoveHorizontalAlign::Center;
        MoveVerticalAlign m_verticalAlign = MoveVerticalAlign::Center;

        float Delay() const { return m_delay; }
        float Speed() const { return m_speed; }
        bool UseInstance() const { return m_useInstance; }
        bool UseScale() const { return m_useScale; }
        MoveHorizontalAlign HorizontalAlign() const { return m_horizontalAlign; }
        MoveVerticalAlign VerticalAlign() const { return m_verticalAlign; }
    };

    static constexpr const char* kShowState = "ui_panel_anim_show";
    static constexpr const char* kHideState = "ui_panel_anim_hide";

    const Config& ShowConfig() const { return m_showConfig; }
    const Config& HideConfig() const { return m_hideConfig; }

    void PlayShow(bool showInstance) const;
    void PlayHide(bool hideInstance) const;
    bool IsShow() const { return IsInState(kShowState); }
    bool IsHide() const { return IsInState(kHideState); }
    /// True when the animator exists and its graph has both rest states, so show and hide can finish.
    bool IsWorking() const;

    engine::Handle<engine::Animator> m_animator;
    Config m_showConfig;
    Config m_hideConfig;

private:
    void Play(const Config& config, bool instant, const char* resetTrigger, const char* setTrigger) const;
    bool IsInState(const char* stateName) const;
};

} // namespace ui
