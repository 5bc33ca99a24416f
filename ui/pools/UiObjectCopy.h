#pragma once

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace ui {

/// Copies a live UI object: the hierarchy with names, active flags, placement, images and texts.
/// Other components are not copied (the engine builds richer objects from templates only), so what a
/// list or pool clones is a visual prototype.
class UiObjectCopy {
public:
    /// The copy's root under the parent, placed as the source is in its own parent.
    static engine::GameObject* Copy(const engine::GameObject& source, engine::Transform* parent);
};

} // namespace ui
