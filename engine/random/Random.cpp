/*
 * Holds the shared generator, built with seed 0 on first call.
 */
#include "engine/random/Random.h"

namespace engine {

RandomGenerator& Random::Global() {
    static RandomGenerator generator;
    return generator;
}

} // namespace engine
