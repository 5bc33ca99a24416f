#pragma once

namespace engine {
class GameObject;
}

namespace framework {

/// The game's layer indexes, looked up by name once, on first use (-1 for a name the project lacks).
class Layers {
public:
    static int DEFAULT_INDEX();
    static int UI_INDEX();
    static int UI3D_INDEX();
    static int BOMB_INDEX();
    static int FLY_ITEM_INDEX();
    static int HOURGLASS_INDEX();
    static int HOURGLASS_BALL_INDEX();

    /// The layer of the object and of every object below it, inactive ones included.
    static void SetLayerOnAll(engine::GameObject& obj, int layer);
};

} // namespace framework
