/*
 * Places a canvas in the canvas hierarchy and over the screen. Sorting and root lookups climb
 * through enabled ancestor canvases on each call and cache nothing, so reparenting or disabling a
 * canvas takes effect at once. Enabling joins the UI system, and disabling leaves that same
 * system.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

static const auto s_canvasType =
    TypeRegistration<Canvas>("Canvas").FullName("Engine.Canvas").Base<Behaviour>();

namespace {

// Starts at the parent, so a canvas never finds itself; disabled canvases are passed over and the
// climb goes on.
const Canvas* EnabledCanvasAbove(const Canvas& canvas) {
    for (const Transform* node = canvas.GetTransform().Parent(); node != nullptr; node = node->Parent()) {
        for (const Canvas* other : node->GetComponents<Canvas>()) {
            if (other->Enabled()) {
                return other;
            }
        }
    }
    return nullptr;
}

} // namespace

bool Canvas::IsRootCanvas() const {
    return EnabledCanvasAbove(*this) == nullptr;
}

// Stops at the nearest overriding canvas, while RootCanvas climbs on: for C inside an overriding B
// inside A, C sorts with B but its root is A.
const Canvas& Canvas::SortingCanvas() const {
    if (m_overrideSorting) {
        return *this;
    }
    const Canvas* above = EnabledCanvasAbove(*this);
    return above != nullptr ? above->SortingCanvas() : *this;
}

const Canvas& Canvas::RootCanvas() const {
    const Canvas* above = EnabledCanvasAbove(*this);
    return above != nullptr ? above->RootCanvas() : *this;
}

RectTransform* Canvas::GetRectTransform() const {
    auto* rect = AsRectTransform(&GetTransform());
    if (rect == nullptr) {
        Log::Error("Canvas on '" + Name() + "': the object needs a RectTransform");
    }
    return rect;
}

void Canvas::FitToScreen(glm::vec2 screenSize) {
    RectTransform* rect = GetRectTransform();
    if (rect == nullptr) {
        return;
    }
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    m_scaleFactor = (scaler != nullptr && scaler->Enabled()) ? scaler->ScaleFactorFor(screenSize) : 1.0f;
    rect->SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
    rect->SetPivot(glm::vec2(0.5f));
    // The size is in canvas units: an 800x600 screen at scale 2 gives 400x300, which the local
    // scale below brings back to 800x600.
    rect->SetSizeDelta(screenSize / m_scaleFactor);
    // Placed in world terms so a plain parent transform above the canvas cannot shift the screen.
    const glm::vec3 parentScale = rect->Parent() != nullptr ? rect->Parent()->LossyScale() : glm::vec3(1.0f);
    rect->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // Dividing by the parent's world scale cancels it: a factor of 2 under a parent scaled by 4
    // gives a local scale of 0.5.
    rect->SetLocalScale(glm::vec3(m_scaleFactor) / parentScale);
    rect->SetPosition(glm::vec3(screenSize * 0.5f, 0.0f));
}

void Canvas::OnEnable() {
    // A canvas is what needs the UI service, so the first one brings it into the engine.
    if (Engine* engine = Engine::Current()) {
        m_system = &engine->System<UiSystem>();
        m_system->MarkLayoutDirty();
        m_system->AddCanvas(*this);
    }
}

void Canvas::OnDisable() {
    UiSystem::NotifyLayoutChanged();
    // Null when no engine was current at enable time, so there is nothing to leave.
    if (m_system != nullptr) {
        m_system->RemoveCanvas(*this);
        m_system = nullptr;
    }
}

} // namespace engine
