#pragma once

namespace engine {
class AssetDatabase;
}

namespace app {

/// Registers the loaders of the asset kinds the game's content uses beyond the database's own.
void RegisterContentLoaders(engine::AssetDatabase& assets);

} // namespace app
