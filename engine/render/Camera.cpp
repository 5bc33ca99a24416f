/*
 * Ties a camera component to the render system and answers coordinate questions about it. While
 * enabled, the camera is listed with the render system, which is also where Main searches. Every
 * conversion takes a new Snapshot of settings and pose and leaves the maths to CameraView, so a
 * moved transform counts at once; code converting many points can hold one snapshot instead.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/RenderSystem.h"

namespace engine {
namespace {

// Runs at static initialisation; the variable exists for that effect and is not read here.
const auto cameraType = TypeRegistration<Camera>("Camera").FullName("Engine.Camera").Base<Behaviour>();

} // namespace

Camera* Camera::Main() {
    Engine* engine = Engine::Current();
    if (engine == nullptr) {
        return nullptr;
    }
    for (Camera* camera : engine->System<RenderSystem>().Cameras()) {
        if (camera->CompareTag(kMainCameraTag)) {
            return camera;
        }
    }
    return nullptr;
}

void Camera::SetOrthographic(bool orthographic) {
    m_settings.projection = orthographic ? CameraProjection::Orthographic : CameraProjection::Perspective;
}

void Camera::InsertInStack(std::size_t index, Camera& overlay) {
    // Removing first means index counts positions without this overlay: moving the first of three
    // to index 2 puts it last.
    RemoveFromStack(overlay);
    m_stack.insert(m_stack.begin() + static_cast<std::ptrdiff_t>(std::min(index, m_stack.size())),
                   Handle(&overlay));
}

void Camera::AddToStack(Camera& overlay) {
    // If the overlay is already stacked, this size is one too large after the removal, and the
    // clamp in InsertInStack corrects it.
    InsertInStack(m_stack.size(), overlay);
}

bool Camera::RemoveFromStack(const Camera& overlay) {
    // A destroyed entry reads as null and matches no live camera, so it stays in the list until
    // Snapshot passes over it.
    return std::erase_if(m_stack, [&](const Handle<Camera>& entry) { return entry.Get() == &overlay; }) > 0;
}

CameraView Camera::Snapshot() const {
    CameraView view = m_settings;
    view.id = Id();
    view.name = Name();
    view.position = GetTransform().Position();
    view.rotation = GetTransform().Rotation();
    // Ids written into the settings by hand are dropped; the stack of handles is the only source.
    // Destroyed and disabled overlays are left out, so the list can be shorter than CameraStack().
    view.overlayStack.clear();
    for (const Handle<Camera>& overlay : m_stack) {
        if (overlay && overlay->IsActiveAndEnabled()) {
            view.overlayStack.push_back(overlay->Id());
        }
    }
    return view;
}

glm::vec2 Camera::ScreenSize() const {
    Engine* engine = Engine::Current();
    // Without a running engine the size falls back to 540x960, the default window size, so
    // conversions still give finite results.
    return glm::vec2(engine != nullptr ? engine->System<RenderSystem>().ScreenSize() : glm::ivec2(540, 960));
}

glm::vec2 Camera::PixelSize() const {
    return Snapshot().PixelRect(ScreenSize()).Size();
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    return Snapshot().WorldToScreenPoint(world, ScreenSize());
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    return Snapshot().WorldToViewportPoint(world, ScreenSize());
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
    return Snapshot().ViewportToWorldPoint(viewport, ScreenSize());
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    return Snapshot().ScreenToWorldPoint(screen, ScreenSize());
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& screen) const {
    return Snapshot().ScreenToViewportPoint(screen, ScreenSize());
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
    return Snapshot().ScreenPointToRay(screen, ScreenSize());
}

Ray Camera::ViewportPointToRay(glm::vec2 viewport) const {
    return Snapshot().ViewportPointToRay(viewport, ScreenSize());
}

void Camera::OnEnable() {
    if (Engine* engine = Engine::Current()) {
        // The system is remembered so that OnDisable leaves the one it joined, without asking for
        // a current engine again. With no engine the camera is simply not listed.
        m_system = &engine->System<RenderSystem>();
        m_system->AddCamera(*this);
    }
}

void Camera::OnDisable() {
    if (m_system != nullptr) {
        m_system->RemoveCamera(*this);
        m_system = nullptr;
    }
}

} // namespace engine
