#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine {

class RenderSystem;

/// A directional light shining along its transform's forward. The first enabled one lights the scene;
/// it casts no shadows.
class Light : public Behaviour {
public:
    Color color = Color::White;
    float intensity = 1.0f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    RenderSystem* m_system = nullptr;
};

} // namespace engine
