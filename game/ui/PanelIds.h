#pragma once

namespace game {

/// The asset ids of the panels the level objects and the game's panels talk to.
struct PanelIds {
    static constexpr const char* MenuPanel = "d4876a922262b4097803be66e6f555fa";
    static constexpr const char* GamePanel = "d57116520a1b74982b6e6f20b9474047";
    static constexpr const char* CoinsPanel = "15d617a8cbbb645e5bd1aa43a77f8057";
    static constexpr const char* TransactPanel = "c49b849c140271949aa3f1bf38ee7b9f";
};

} // namespace game
