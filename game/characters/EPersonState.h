#pragma once

#include <cstdint>

namespace game {

/// A person's life in a level.
enum class EPersonState : std::int32_t {
    undefined = 0,
    alive = 1,
    dead = 2,
    winner = 3,
};

} // namespace game
