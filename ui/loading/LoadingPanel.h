#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/rx/ReactiveProperty.h"
#include "ui/panels/UIPanel.h"

namespace engine {
class Image;
class Transform;
} // namespace engine

namespace ui {

/// The overlay put up while a module loads. Its dimming background and spinner come on only after the
/// overlay has been up for a while, and once on they stay for a least time, so short loads show nothing
/// and long ones do not flash. Its clock is real time: loads often run while the game is paused.
class LoadingPanel : public UIPanel {
public:
    /// The background's fade-in time.
    static constexpr float SHOW_ANIM_DURATION_SEC = 0.2f;

    void ShowPanel(bool showInstance) override;
    void HidePanel(bool hideInstance) override;
    void Tick() override;
    void ShowLoadingVisual();

    /// False while the visual is on and has not stayed its least time.
    const engine::ReactiveProperty<bool>& CanHide() const { return m_canHide; }
    bool ShowLoading() const { return m_showLoading; }

    /// True shortly after the visual starts to come on; false when the panel hides after it had come on.
    engine::Event<bool> TriggerVisual;

    engine::Handle<engine::Image> m_bgImage;
    engine::Handle<engine::Transform> m_loadingTransform;
    float m_delayBeforeShow = 0.5f;
    float m_minShowLoadingDuration = 0.5f;

private:
    static double Now();
    void SpinLoading();

    double m_panelStartTime = 0.0;
    double m_showLoadingStartTime = 0.0;
    bool m_showLoading = false;
    engine::ReactiveProperty<bool> m_canHide{true};
};

} // namespace ui
