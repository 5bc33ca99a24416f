/*
 * Holds what drawable UI components share: finding their rect and canvas, owning a material, and
 * building a basic quad. Subclasses override DrawRect or PopulateMesh to change the shape, and
 * AddRectMesh follows an overridden DrawRect. Enabling or disabling a graphic reports a layout
 * change to the UI system.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

static const auto s_graphicType =
    TypeRegistration<Graphic>("Graphic").FullName("Engine.Graphic").Base<Behaviour>();

RectTransform* Graphic::GetRectTransform() const {
    auto* rect = AsRectTransform(&GetTransform());
    if (rect == nullptr) {
        Log::Error("Graphic on '" + Name() + "': the object needs a RectTransform");
    }
    return rect;
}

// A disabled canvas is passed over and the search goes on upwards, so a graphic can end up with a
// canvas further up.
Canvas* Graphic::GetCanvas() const {
    for (const Transform* node = &GetTransform(); node != nullptr; node = node->Parent()) {
        for (Canvas* canvas : node->GetComponents<Canvas>()) {
            if (canvas->Enabled()) {
                return canvas;
            }
        }
    }
    return nullptr;
}

void Graphic::SetSharedMaterial(std::shared_ptr<Material> material) {
    m_material = std::move(material);
    // Clearing the flag makes the next GetMaterial copy again, so edits never reach the newly
    // shared material.
    m_ownMaterial = false;
}

Material* Graphic::GetMaterial() {
    if (!m_ownMaterial) {
        auto copy = m_material ? std::make_shared<Material>(*m_material)
                               : std::make_shared<Material>(BuiltinShaders::kUiSprite);
        // The name is taken before m_material is replaced, while it still points to the source.
        copy->name = (m_material ? m_material->name : std::string("UI")) + " (Instance)";
        m_material = std::move(copy);
        m_ownMaterial = true;
    }
    return m_material.get();
}

Rect Graphic::DrawRect() const {
    const RectTransform* rect = GetRectTransform();
    return rect != nullptr ? rect->GetRect() : Rect{};
}

bool Graphic::PopulateMesh(std::vector<UiMeshVertex>&) const {
    return false;
}

void Graphic::AddRectMesh(std::vector<UiMeshVertex>& vertices) const {
    const Rect rect = DrawRect();
    // Maps uv to a point in the rect: with minimum (-50, -20) and size (100, 40), uv (1, 0) lands
    // at (50, -20).
    const auto corner = [&](float u, float v) {
        return UiMeshVertex{rect.Min() + glm::vec2(u, v) * rect.Size(), {u, v}, m_color};
    };
    // Six vertices are appended after what the list already holds; both triangles share the 0,0 to
    // 1,1 diagonal and wind the same way.
    vertices.insert(vertices.end(), {corner(0.0f, 0.0f), corner(0.0f, 1.0f), corner(1.0f, 1.0f),
                                     corner(0.0f, 0.0f), corner(1.0f, 1.0f), corner(1.0f, 0.0f)});
}

void Graphic::OnEnable() {
    UiSystem::NotifyLayoutChanged();
}

void Graphic::OnDisable() {
    UiSystem::NotifyLayoutChanged();
}

} // namespace engine
