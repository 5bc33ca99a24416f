#pragma once

#include "engine/random/RandomGenerator.h"

namespace framework {

/// A scope in which the engine's global random numbers repeat for one seed; the state from before the
/// scope comes back when it is disposed (or destroyed), so the game's other draws are not disturbed.
class PredictableRandom {
public:
    explicit PredictableRandom(int initSeed);
    ~PredictableRandom() { Dispose(); }
    PredictableRandom(const PredictableRandom&) = delete;
    PredictableRandom& operator=(const PredictableRandom&) = delete;

    /// Restores the saved state; later calls do nothing.
    void Dispose();

private:
    engine::RandomState m_savedState;
    bool m_disposed = false;
};

} // namespace framework
