/*
 * Drops impacts while disabled; otherwise counts each one, then forwards it if a backend is set.
 */
#include "engine/platform/Haptics.h"

namespace engine {

void Haptics::Play(HapticImpact impact) {
    if (!m_enabled) {
        return;
    }
    ++m_played[static_cast<std::size_t>(impact)];
    if (m_backend) {
        m_backend->Play(impact);
    }
}

} // namespace engine
