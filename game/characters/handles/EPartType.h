#pragma once

#include <cstdint>

namespace game {

/// Which part of the body a pose handle moves; decides its rest point and how it returns.
enum class EPartType : std::int32_t {
    undefined = 0,
    limb = 1,
    body = 2,
    head = 3,
    bodyRotation = 4,
};

} // namespace game
