/*
 * Stores one bit mask per layer and answers which layers collide. SetIgnore writes both rows, so
 * the matrix stays symmetric and lookups need to read only one side.
 */
#include "engine/physics/LayerMatrix.h"

#include <bit>

namespace engine {

LayerMatrix::LayerMatrix() {
    m_collides.fill(kAllLayers);
}

bool LayerMatrix::SetIgnore(int a, int b, bool ignore) {
    if (!IsValidLayer(a) || !IsValidLayer(b)) {
        return false;
    }
    const auto bitA = 1u << a;
    const auto bitB = 1u << b;
    if (ignore) {
        m_collides[a] &= ~bitB;
        m_collides[b] &= ~bitA;
    } else {
        m_collides[a] |= bitB;
        m_collides[b] |= bitA;
    }
    return true;
}

bool LayerMatrix::Ignores(int a, int b) const {
    // An invalid layer is never ignored, and the range checks come first because they guard the
    // index and the shift.
    return IsValidLayer(a) && IsValidLayer(b) && (m_collides[a] & (1u << b)) == 0;
}

bool LayerMatrix::Collides(std::uint32_t layersA, std::uint32_t layersB) const {
    while (layersA != 0) {
        const int layer = std::countr_zero(layersA);
        if ((m_collides[layer] & layersB) != 0) {
            return true;
        }
        // Clears the lowest set bit: 12 (1100) visits layer 2, becomes 8 (1000), visits layer 3
        // and ends at 0.
        layersA &= layersA - 1;
    }
    return false;
}

std::uint32_t LayerMatrix::CollisionMask(std::uint32_t layers) const {
    std::uint32_t mask = 0;
    while (layers != 0) {
        mask |= m_collides[std::countr_zero(layers)];
        layers &= layers - 1;
    }
    return mask;
}

} // namespace engine
