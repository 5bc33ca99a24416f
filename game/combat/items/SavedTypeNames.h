#pragma once

namespace game {

/// The code module that saved "$type" tags name for the game's own item classes.
inline constexpr const char* kGameCodeModule = "Blockbout.Game";

} // namespace game
