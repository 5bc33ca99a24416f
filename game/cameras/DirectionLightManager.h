#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Light;
}

namespace game {

/// The game scene's directional light.
class DirectionLightManager : public engine::Behaviour {
public:
    engine::Light* Light() const { return m_light.Get(); }

    engine::Handle<engine::Light> m_light;
};

} // namespace game
