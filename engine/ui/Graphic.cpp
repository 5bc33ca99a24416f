#include "engine/ui/Graphic.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/Material.h"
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

void Graphic::SetMaterialKey(std::string key) {
    m_materialKey = std::move(key);
    SetMaterial(m_materialKey.empty() ? nullptr : std::make_shared<Material>(m_materialKey));
}

void Graphic::SetMaterial(std::shared_ptr<Material> material) {
    m_material = std::move(material);
    m_ownsMaterial = false;
}

Material& Graphic::InstanceMaterial() {
    if (!m_ownsMaterial) {
        m_material = m_material != nullptr
                         ? std::make_shared<Material>(*m_material)
                         : std::make_shared<Material>(std::string(BuiltinShaders::kUiSprite));
        m_ownsMaterial = true;
    }
    return *m_material;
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
    const auto corner = [&](float u, float v) {
        return UiMeshVertex{rect.Min() + glm::vec2(u, v) * rect.Size(), {u, v}, m_color};
    };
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
