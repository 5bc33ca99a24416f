#pragma once

#include <array>
#include <memory>

namespace engine {

/// The strengths of impact the game plays.
enum class HapticImpact { Light, Heavy };

/// What actually shakes the device; the window supplies one, headless runs have none.
class HapticsBackend {
public:
    virtual ~HapticsBackend() = default;
    virtual void Play(HapticImpact impact) = 0;
};

/// Plays impacts while enabled and counts the ones played, so tests and scripts can check them.
class Haptics {
public:
    void Play(HapticImpact impact);
    /// The player's vibration switch; while off, impacts are neither played nor counted.
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    bool Enabled() const { return m_enabled; }
    int PlayedCount(HapticImpact impact) const { return m_played[static_cast<std::size_t>(impact)]; }
    void SetBackend(std::shared_ptr<HapticsBackend> backend) { m_backend = std::move(backend); }

private:
    std::shared_ptr<HapticsBackend> m_backend;
    std::array<int, 2> m_played{};
    bool m_enabled = true;
};

} // namespace engine
