/*
 * Swings a handle over the bar and turns the moment of a tap into a power from 0 to 1. ShowWidget
 * starts SliderRoutine and resets the bar; the routine moves m_sliderValue up and down between 0
 * and 1, and the handle's angle follows it. A tap stops the routine, reads PowerRatio, fires the
 * signal and then looks up the band for the announcer. m_sliderCoroutine doubles as the bar's
 * state: a tap counts only while it runs.
 */
#include "game/combat/final/CatapultPowerBar.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/math/Scalar.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineWait.h"
#include "engine/scene/FieldRegistration.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/combat/final/FinalTargetsConfig.h"
#include "game/loop/GameSignals.h"
#include "ui/layout/TransformExtension.h"
#include "ui/widgets/AnnouncerWidget.h"

#include <algorithm>
#include <cctype>

namespace game {
namespace {

const auto kType = engine::TypeRegistration<CatapultPowerBar>("CatapultPowerBar")
                       .Base<ui::UiAnimatedWidget>()
                       .Interface<engine::IInjectable>();
const auto kFields =
    engine::FieldRegistration<CatapultPowerBar>("CatapultPowerBar")
        .Field("m_eventTriggerImage", &CatapultPowerBar::m_eventTriggerImage)
        .Field("m_tapToFireText", &CatapultPowerBar::m_tapToFireText)
        .Field("m_sectorsGroupRectTransform", &CatapultPowerBar::m_sectorsGroupRectTransform)
        .Field("m_handleRotatorRectTransform", &CatapultPowerBar::m_handleRotatorRectTransform)
        .Field("m_speedCurve", &CatapultPowerBar::m_speedCurve)
        .Field("m_speedRange", &CatapultPowerBar::m_speedRange)
        .Field("m_announcerWidget", &CatapultPowerBar::m_announcerWidget);
// Binds the tap handler to the name in kFireMethod; nothing in this code calls the handler
// directly, so the name and the method must stay paired.
const bool kMessages = engine::MessageTable::Register<CatapultPowerBar>(
    CatapultPowerBar::kFireMethod, &CatapultPowerBar::OnEventTriggerCatapultFire);

// True for an empty text as well, since all_of holds on an empty range. The unsigned char
// parameter matters: std::isspace is undefined for the negative values that bytes of UTF-8 text
// can have as plain char.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

/// Sets the Z angle (degrees) and keeps the X and Y angles.
void SetZRotation(engine::Transform& transform, float degrees) {
    glm::vec3 angles = transform.LocalEulerAngles();
    angles.z = degrees;
    transform.SetLocalEulerAngles(angles);
}

} // namespace

// Either pointer may stay null; the bar then still swings, but without sectors and announcer, or
// without the signal.
void CatapultPowerBar::InjectDependencies(engine::DiContainer& container) {
    m_signalBus = container.TryResolve<engine::SignalBus>();
    m_finalTargetsConfig = container.TryResolve<FinalTargetsConfig>();
}

// Folds the slider around its middle: 0.25 and 0.75 both give 0.5, and 0.5 gives 1. The clamp
// covers values from SetSliderValue, which accepts any float.
float CatapultPowerBar::PowerRatio() const {
    return 1.0f - std::abs(engine::Clamp01(m_sliderValue) - 0.5f) * 2.0f;
}

// The match is exact and case-sensitive; any other key gives an empty string.
std::string CatapultPowerBar::AnnouncerMessage(const std::string& announcerKey) {
    if (announcerKey == "announcer_bad") {
        return "一般";
    }
    if (announcerKey == "announcer_nice") {
        return "普通";
    }
    if (announcerKey == "announcer_good") {
        return "优秀";
    }
    if (announcerKey == "announcer_perfect") {
        return "完美";
    }
    return {};
}

void CatapultPowerBar::ShowWidget(std::shared_ptr<ui::UIPanelData> widgetData, bool immediate) {
    ui::UiAnimatedWidget::ShowWidget(std::move(widgetData), immediate);
    HideAnnouncer(true);
    // Ends a loop left from an earlier show, so that two routines never move the same slider.
    StopSliderCoroutine();
    m_sliderCoroutine = StartRoutine(SliderRoutine());
    SetTapArea(true);
    SetCaption(true);
    // Also puts the slider back to 0. SliderRoutine waits a frame before its first step, so it
    // starts from this reset value.
    SetupSectors();
}

// Leaves m_sliderValue where it stopped; the next ShowWidget resets it.
void CatapultPowerBar::HideWidget(bool immediate) {
    ui::UiAnimatedWidget::HideWidget(immediate);
    HideAnnouncer(immediate);
    SetTapArea(false);
    StopSliderCoroutine();
}

void CatapultPowerBar::HideAnnouncer(bool immediate) {
    if (ui::AnnouncerWidget* announcer = m_announcerWidget.Get()) {
        announcer->HideWidget(immediate);
        // The word has no hide animation of its own: switched off, a retried throw's bar starts clean.
        announcer->GetGameObject().SetActive(false);
    }
}

void CatapultPowerBar::StopSliderCoroutine() {
    m_sliderCoroutine.Stop();
}

void CatapultPowerBar::SetupSectors() {
    engine::RectTransform* group = m_sectorsGroupRectTransform.Get();
    if (group != nullptr && m_finalTargetsConfig != nullptr) {
        const auto& bands = m_finalTargetsConfig->SortedThrowPowerItems();
        const int count = static_cast<int>(bands.size());
        ui::TransformExtension::SetChildrenCount(*group, count);
        float sum = 0.0f;
        for (int i = 0; i < count; ++i) {
            const FinalTargetsConfig::ThrowPowerItem& band = bands[static_cast<std::size_t>(count - 1 - i)];
            sum += band.MaxPowerRatio - band.MinPowerRatio;
            // The widest sector is the first copy, so the narrower ones of higher bands draw over it.
            engine::Transform* sector = group->GetChild(static_cast<std::size_t>(count - i));
            // Turns the sector by half of the unfilled part of 180 degrees, which leaves equal
            // gaps on both sides: a sum of 0.2 gives 72 degrees, a sum of 1 gives 0.
            SetZRotation(*sector, (1.0f - sum) * 180.0f * 0.5f);
            if (auto* image = sector->GetGameObject().GetComponent<engine::Image>()) {
                image->SetFillAmount(sum);
                image->SetColor(band.BarSectorColor);
            }
        }
    }
    m_sliderValue = 0.0f;
    m_sliderStepDirection = 1.0f;
    SetHandleRotation();
}

// Loops until its handle is stopped. The speed is read at the current position: with the default
// curve and range it is 1 at the left end and 2 at the right, in slider units per second.
engine::Routine CatapultPowerBar::SliderRoutine() {
    co_await engine::NextFrame();
    while (true) {
        engine::Engine* engine = engine::Engine::Current();
        const float frameTime = engine != nullptr ? engine->GetTime().DeltaTime() : 0.0f;
        const float speed =
            engine::Lerp(m_speedRange.x, m_speedRange.y, m_speedCurve.Evaluate(m_sliderValue));
        m_sliderValue += m_sliderStepDirection * frameTime * speed;
        // Overshoot is cut off, not reflected: 0.98 plus a step of 0.05 becomes 1, and the next
        // frame moves back. Checking the direction too keeps a value at an end from flipping it
        // twice.
        if (m_sliderStepDirection > 0.0f && m_sliderValue > 1.0f) {
            m_sliderValue = 1.0f;
            m_sliderStepDirection = -1.0f;
        } else if (m_sliderStepDirection < 0.0f && m_sliderValue < 0.0f) {
            m_sliderValue = 0.0f;
            m_sliderStepDirection = 1.0f;
        }
        SetHandleRotation();
        co_await engine::NextFrame();
    }
}

void CatapultPowerBar::SetHandleRotation() {
    if (engine::RectTransform* handle = m_handleRotatorRectTransform.Get()) {
        SetZRotation(*handle, m_sliderValue * 180.0f);
    }
}

void CatapultPowerBar::SetTapArea(bool enabled) {
    if (engine::Image* area = m_eventTriggerImage.Get()) {
        area->SetEnabled(enabled);
    }
}

void CatapultPowerBar::SetCaption(bool shown) {
    if (engine::Text* caption = m_tapToFireText.Get()) {
        caption->GetGameObject().SetActive(shown);
    }
}

void CatapultPowerBar::OnEventTriggerCatapultFire() {
    // The tap area is off while the bar is not running, but a second tap of the same frame gets here too.
    if (!m_sliderCoroutine.IsRunning()) {
        return;
    }
    SetTapArea(false);
    StopSliderCoroutine();
    SetCaption(false);
    const float power = PowerRatio();
    // The signal goes out before the band is looked up, so a missing config, band or key costs
    // only the announcer.
    if (m_signalBus != nullptr) {
        m_signalBus->TryFire<CatapultPowerSignal>(GameSignals::CatapultPower, power);
    }
    if (m_finalTargetsConfig == nullptr) {
        return;
    }
    const FinalTargetsConfig::ThrowPowerItem* band = m_finalTargetsConfig->GetThrowPowerItem(power);
    if (band == nullptr || IsBlank(band->AnnouncerKey)) {
        return;
    }
    if (ui::AnnouncerWidget* announcer = m_announcerWidget.Get()) {
        announcer->GetGameObject().SetActive(true);
        announcer->ShowWidget(std::make_shared<ui::AnnouncerWidgetData>(AnnouncerMessage(band->AnnouncerKey),
                                                                        band->AnnouncerColor),
                              false);
    }
}

} // namespace game
