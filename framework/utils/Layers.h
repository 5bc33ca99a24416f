#pragma once

namespace engine {
class GameObject;
}

namespace framework {

/// The game's layers: named once at start-up (DefineProjectLayers), their indexes looked up by name
/// and kept once found (-1, not kept, for a name not defined yet).
class Layers {
public:
    /// Names the game's own layers: "UI3D", "Bomb", "FlyItem", "Hourglass", "HourglassBall", "Voxel",
    /// "DamagingObject", "TrajectoryLine" and "Dummy" (the pose handles' touch colliders), from layer 8 on.
    /// Run before anything looks one up (the application's start does); running it again changes nothing.
    static void DefineProjectLayers();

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
