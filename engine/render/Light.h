#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine {

class RenderSystem;

/// Whether a light casts shadows, with soft (filtered) or hard edges.
enum class LightShadows { None, Hard, Soft };

/// A directional light shining along its transform's forward. The first enabled one lights the scene
/// and, with shadows on, casts them from opaque meshes and voxels over the render settings' shadow
/// distance.
class Light : public Behaviour {
public:
    Color color = Color::White;
    float intensity = 1.0f;
    LightShadows shadows = LightShadows::None;
    /// How much of the light a shadow takes away, 0..1.
    float shadowStrength = 1.0f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    RenderSystem* m_system = nullptr;
};

} // namespace engine
