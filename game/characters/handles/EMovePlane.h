#pragma once

namespace game {

/// The plane a pose handle is dragged in: fight levels keep the handle's depth (z), bonus levels its
/// x, as the fighter runs along x there.
enum class EMovePlane {
    Fight = 0,
    Bonus = 1,
};

} // namespace game
