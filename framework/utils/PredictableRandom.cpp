/*
 * Saves the engine's global random state before seeding it, because seeding first would lose the
 * state that Dispose puts back.
 */
#include "framework/utils/PredictableRandom.h"

#include "engine/random/Random.h"

namespace framework {

PredictableRandom::PredictableRandom(int initSeed) : m_savedState(engine::Random::State()) {
    engine::Random::InitState(initSeed);
}

void PredictableRandom::Dispose() {
    if (!m_disposed) {
        m_disposed = true;
        engine::Random::SetState(m_savedState);
    }
}

} // namespace framework
