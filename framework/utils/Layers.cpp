#include "framework/utils/Layers.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"

#include <array>
#include <string_view>

namespace framework {

namespace {

/// The project's own layers, in index order from the first free one.
constexpr int kFirstProjectLayer = 8;
constexpr std::array<std::string_view, 9> kProjectLayers{"UI3D",           "Bomb",           "FlyItem",
                                                         "Hourglass",      "HourglassBall",  "Voxel",
                                                         "DamagingObject", "TrajectoryLine", "Dummy"};

/// The index of a named layer, kept once found: a lookup made before the layers were defined does
/// not stick at -1.
int Lookup(int& cached, std::string_view name) {
    if (cached < 0) {
        cached = engine::Layers::NameToLayer(name);
    }
    return cached;
}

} // namespace

void Layers::DefineProjectLayers() {
    for (std::size_t i = 0; i < kProjectLayers.size(); ++i) {
        const int layer = kFirstProjectLayer + static_cast<int>(i);
        if (engine::Layers::LayerToName(layer) != kProjectLayers[i]) {
            engine::Layers::Define(layer, std::string(kProjectLayers[i]));
        }
    }
}

int Layers::DEFAULT_INDEX() {
    static int index = -1;
    return Lookup(index, "Default");
}
int Layers::UI_INDEX() {
    static int index = -1;
    return Lookup(index, "UI");
}
int Layers::UI3D_INDEX() {
    static int index = -1;
    return Lookup(index, "UI3D");
}
int Layers::BOMB_INDEX() {
    static int index = -1;
    return Lookup(index, "Bomb");
}
int Layers::FLY_ITEM_INDEX() {
    static int index = -1;
    return Lookup(index, "FlyItem");
}
int Layers::HOURGLASS_INDEX() {
    static int index = -1;
    return Lookup(index, "Hourglass");
}
int Layers::HOURGLASS_BALL_INDEX() {
    static int index = -1;
    return Lookup(index, "HourglassBall");
}

void Layers::SetLayerOnAll(engine::GameObject& obj, int layer) {
    obj.SetLayerRecursively(layer);
}

} // namespace framework
