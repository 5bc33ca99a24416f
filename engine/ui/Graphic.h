#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/UiMeshVertex.h"

namespace engine {

class Canvas;
class Material;
class RectTransform;
struct UiDrawItem;

/// Something a canvas draws in its rect: the base of images, raw images and texts. Its colour is the
/// game's; the tint is the selectables' colour transition, kept apart so neither overwrites the other.
class Graphic : public Behaviour {
public:
    const Color& GetColor() const { return m_color; }
    void SetColor(const Color& color) { m_color = color; }
    /// Whether pointer raycasts can hit it.
    bool RaycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool target) { m_raycastTarget = target; }
    /// The shader the renderer draws it with; empty for the default UI material. Setting a key gives
    /// the graphic a fresh material of that shader.
    const std::string& MaterialKey() const { return m_materialKey; }
    void SetMaterialKey(std::string key);
    /// The material drawn with, or null for the default UI material; it may be shared with others.
    const std::shared_ptr<Material>& GetMaterial() const { return m_material; }
    void SetMaterial(std::shared_ptr<Material> material);
    /// The graphic's own copy of its material (of the default UI shader when it has none), made on the
    /// first call and kept, so setting its properties touches no other graphic and repeated calls copy
    /// nothing more.
    Material& InstanceMaterial();
    const Color& Tint() const { return m_tint; }
    void SetTint(const Color& tint) { m_tint = tint; }

    /// The object's rect transform; null (logged once per call) when it has a plain transform.
    RectTransform* GetRectTransform() const;
    /// The nearest enabled canvas at or above the object, or null.
    Canvas* GetCanvas() const;

    /// The part of the rect it covers, in local space (the whole rect unless a subclass fits it).
    virtual Rect DrawRect() const;
    /// Writes its kind-specific fields (sprite, texture, text) into a draw item.
    virtual void FillDrawItem(UiDrawItem& item) const = 0;
    /// Geometry of its own: a graphic that returns true draws these triangles (a list, three corners
    /// each, in local rect space) in place of its rect, textured as its kind is; none draws nothing while
    /// the graphic still takes pointer hits. The graphic's colour is not applied on top.
    virtual bool PopulateMesh(std::vector<UiMeshVertex>& vertices) const;
    /// The draw rect as two triangles, uv 0..1 across it, in the graphic's colour: where a graphic's own
    /// geometry starts from.
    void AddRectMesh(std::vector<UiMeshVertex>& vertices) const;

protected:
    Graphic() = default;

    void OnEnable() override;
    void OnDisable() override;

private:
    Color m_color = Color::White;
    Color m_tint = Color::White;
    bool m_raycastTarget = true;
    std::string m_materialKey;
    std::shared_ptr<Material> m_material;
    bool m_ownsMaterial = false;
};

} // namespace engine
