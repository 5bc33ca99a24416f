#pragma once

#include "engine/core/Handle.h"
#include "engine/di/IInjectable.h"
#include "engine/math/AnimationCurve.h"
#include "engine/routines/RoutineHandle.h"
#include "ui/widgets/UiAnimatedWidget.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>

namespace engine {
class Image;
class RectTransform;
class SignalBus;
class Text;
} // namespace engine

namespace ui {
class AnnouncerWidget;
}

namespace game {

class FinalTargetsConfig;

/// The catapult's power bar: a handle swings over coloured sectors (one per power band, the highest the
/// narrowest in the middle) until a tap fires "CatapultPower" with the power where it stopped, and the
/// announcer names the band.
class CatapultPowerBar : public ui::UiAnimatedWidget, public engine::IInjectable {
public:
    void InjectDependencies(engine::DiContainer& container) override;
    void ShowWidget(std::shared_ptr<ui::UIPanelData> widgetData, bool immediate) override;
    void HideWidget(bool immediate) override;
    void StopSliderCoroutine();
    /// The tap: stops the handle and fires the power once.
    void OnEventTriggerCatapultFire();

    /// 0 at both ends of the bar, 1 in its middle.
    float PowerRatio() const;
    float SliderValue() const { return m_sliderValue; }
    void SetSliderValue(float value) { m_sliderValue = value; }
    bool IsRunning() const { return m_sliderCoroutine.IsRunning(); }
    /// What the announcer shows for a band's key.
    static std::string AnnouncerMessage(const std::string& announcerKey);

    engine::Handle<engine::Image> m_eventTriggerImage;
    engine::Handle<engine::Text> m_tapToFireText;
    engine::Handle<engine::RectTransform> m_sectorsGroupRectTransform;
    engine::Handle<engine::RectTransform> m_handleRotatorRectTransform;
    engine::AnimationCurve m_speedCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    glm::vec2 m_speedRange{1.0f, 2.0f};
    engine::Handle<ui::AnnouncerWidget> m_announcerWidget;

    static constexpr const char* kFireMethod = "OnEventTriggerCatapultFire";

private:
    engine::Routine SliderRoutine();
    void SetupSectors();
    void SetHandleRotation();
    void SetTapArea(bool enabled);
    void HideAnnouncer(bool immediate);
    void SetCaption(bool shown);

    std::shared_ptr<engine::SignalBus> m_signalBus;
    std::shared_ptr<FinalTargetsConfig> m_finalTargetsConfig;
    engine::RoutineHandle m_sliderCoroutine;
    float m_sliderStepDirection = 1.0f;
    float m_sliderValue = 0.0f;
};

} // namespace game
