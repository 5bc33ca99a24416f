#pragma once

#include "engine/time/Clock.h"

namespace engine {

/// A clock that advances by a set delta every frame: tests and fixed-step runs are reproducible.
class ManualClock final : public Clock {
public:
    explicit ManualClock(float delta = 1.0f / 60.0f) { SetDelta(delta); }
    float Delta() const { return m_delta; }
    /// Negative deltas are taken as 0.
    void SetDelta(float delta) { m_delta = delta < 0.0f ? 0.0f : delta; }
    float NextDelta() override { return m_delta; }

private:
    float m_delta = 0.0f;
};

} // namespace engine
