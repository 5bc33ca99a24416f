#pragma once

#include "engine/physics/PhysicsTypes.h"

#include <array>
#include <cstdint>

namespace engine {

/// Which collision layers touch which; every pair collides until told otherwise.
class LayerMatrix {
public:
    LayerMatrix();

    /// False when a layer is outside 0..kLayerCount-1 (nothing changes).
    bool SetIgnore(int a, int b, bool ignore);
    bool Ignores(int a, int b) const;
    /// True when some layer of the first set collides with some layer of the second.
    bool Collides(std::uint32_t layersA, std::uint32_t layersB) const;
    /// Every layer that some layer of the set collides with.
    std::uint32_t CollisionMask(std::uint32_t layers) const;

    static bool IsValidLayer(int layer) { return layer >= 0 && layer < kLayerCount; }

private:
    /// Bit b of row a is set when layers a and b collide.
    std::array<std::uint32_t, kLayerCount> m_collides;
};

} // namespace engine
