#include "framework/utils/Layers.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"

namespace framework {

int Layers::DEFAULT_INDEX() {
    static const int index = engine::Layers::NameToLayer("Default");
    return index;
}
int Layers::UI_INDEX() {
    static const int index = engine::Layers::NameToLayer("UI");
    return index;
}
int Layers::UI3D_INDEX() {
    static const int index = engine::Layers::NameToLayer("UI3D");
    return index;
}
int Layers::BOMB_INDEX() {
    static const int index = engine::Layers::NameToLayer("Bomb");
    return index;
}
int Layers::FLY_ITEM_INDEX() {
    static const int index = engine::Layers::NameToLayer("FlyItem");
    return index;
}
int Layers::HOURGLASS_INDEX() {
    static const int index = engine::Layers::NameToLayer("Hourglass");
    return index;
}
int Layers::HOURGLASS_BALL_INDEX() {
    static const int index = engine::Layers::NameToLayer("HourglassBall");
    return index;
}

void Layers::SetLayerOnAll(engine::GameObject& obj, int layer) {
    obj.SetLayerRecursively(layer);
}

} // namespace framework
