/*
 * Converts the device's safe area from pixels into the offsets of a target rect. The injected
 * platform supplies screen size and safe area, the canvas scaler the reference resolution, and
 * ResizeSafeArea combines them and writes both offsets. It runs on Awake and again on orientation
 * and resolution events while the component is enabled; if platform, scaler or target is missing,
 * the rect stays as it was.
 */
#include "ui/objects/UIScreenSafeArea.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/platform/Platform.h"
#include "engine/scene/FieldRegistration.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "framework/utils/DeviceChange.h"

namespace ui {

namespace {
const auto kType = engine::TypeRegistration<UIScreenSafeArea>("UIScreenSafeArea")
                       .Base<engine::Behaviour>()
                       .Interface<engine::IInjectable>();
const auto kFields = engine::FieldRegistration<UIScreenSafeArea>("UIScreenSafeArea")
                         .Field("m_CanvasScaler", &UIScreenSafeArea::m_CanvasScaler)
                         .Field("m_TargetRectTransform", &UIScreenSafeArea::m_TargetRectTransform)
                         .Field("m_LeftSide", &UIScreenSafeArea::m_LeftSide)
                         .Field("m_RightSide", &UIScreenSafeArea::m_RightSide)
                         .Field("m_UpSide", &UIScreenSafeArea::m_UpSide)
                         .Field("m_BottomSide", &UIScreenSafeArea::m_BottomSide);
} // namespace

void UIScreenSafeArea::InjectDependencies(engine::DiContainer& container) {
    m_platform = container.TryResolve<engine::Platform>();
}

void UIScreenSafeArea::Awake() {
    // A target that is already set wins. Otherwise the object's own transform is used, and if that
    // is not a RectTransform the cast gives null and ResizeSafeArea does nothing.
    if (!m_TargetRectTransform) {
        m_TargetRectTransform = dynamic_cast<engine::RectTransform*>(&GetTransform());
    }
    ResizeSafeArea();
}

void UIScreenSafeArea::OnEnable() {
    // The handlers capture this, so their ids are kept for OnDisable to remove them.
    m_orientationHandler = framework::DeviceChange::OnOrientationChange.Add(
        [this](framework::DeviceOrientation) { ResizeSafeArea(); });
    m_resolutionHandler =
        framework::DeviceChange::OnResolutionChange.Add([this](glm::vec2) { ResizeSafeArea(); });
}

void UIScreenSafeArea::OnDisable() {
    framework::DeviceChange::OnOrientationChange.Remove(m_orientationHandler);
    framework::DeviceChange::OnResolutionChange.Remove(m_resolutionHandler);
}

engine::Rect UIScreenSafeArea::GetScreenSafeArea() const {
    return m_platform ? m_platform->SafeArea() : engine::Rect();
}

UIScreenSafeArea::Offsets UIScreenSafeArea::ComputeOffsets(glm::vec2 screen, const engine::Rect& safeArea,
                                                           glm::vec2 reference) const {
    Offsets offsets;
    // Guards the divisions below; an unknown screen size gives zero offsets.
    if (screen.x <= 0.0f || screen.y <= 0.0f) {
        return offsets;
    }
    // Each inset is a share of the screen applied to the reference size: 100 of 2000 pixels with a
    // reference width of 1000 gives 50.
    offsets.offsetMin = {m_LeftSide ? safeArea.x / screen.x * reference.x : 0.0f,
                         m_BottomSide ? safeArea.y / screen.y * reference.y : 0.0f};
    // Negative because the upper right corner moves inwards. With width 2000, safe x 100 and safe
    // width 1800, the gap on the right is 100 pixels, so the offset is -50 at reference width
    // 1000.
    offsets.offsetMax = {
        m_RightSide ? -(screen.x - safeArea.width - safeArea.x) / screen.x * reference.x : 0.0f,
        m_UpSide ? -(screen.y - safeArea.height - safeArea.y) / screen.y * reference.y : 0.0f};
    return offsets;
}

void UIScreenSafeArea::ResizeSafeArea() {
    // Looked up again on each call while unset, so a scaler missed in Awake can still be found
    // later.
    if (!m_CanvasScaler) {
        m_CanvasScaler = GetComponentInParent<engine::CanvasScaler>(true);
    }
    engine::CanvasScaler* scaler = m_CanvasScaler.Get();
    engine::RectTransform* target = m_TargetRectTransform.Get();
    if (scaler == nullptr || target == nullptr || !m_platform) {
        return;
    }
    const glm::vec2 screen(static_cast<float>(m_platform->ScreenWidth()),
                           static_cast<float>(m_platform->ScreenHeight()));
    const Offsets offsets = ComputeOffsets(screen, GetScreenSafeArea(), scaler->ReferenceResolution());
    target->SetOffsetMin(offsets.offsetMin);
    target->SetOffsetMax(offsets.offsetMax);
}

} // namespace ui
