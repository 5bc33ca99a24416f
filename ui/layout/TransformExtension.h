#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <type_traits>
#include <vector>

namespace ui {

/// Child-list helpers for UI lists made of one template child and its copies.
class TransformExtension {
public:
    /// The direct children in order.
    static std::vector<engine::Transform*> GetAllChildrenList(const engine::Transform& transform);
    /// Their components of type T; children without one are skipped.
    template <typename T>
    static std::vector<T*> GetAllChildrenList(const engine::Transform& transform) {
        return ComponentsOf<T>(GetAllChildrenList(transform));
    }
    /// The direct children whose own active flag is set.
    static std::vector<engine::Transform*> GetActiveChildren(const engine::Transform& transform);
    template <typename T>
    static std::vector<T*> GetActiveChildren(const engine::Transform& transform) {
        return ComponentsOf<T>(GetActiveChildren(transform));
    }

    /// An active copy of the object under the transform, at the source's local position, scale and
    /// angles; null without an object.
    static engine::GameObject* AddChild(engine::Transform& transform, const engine::GameObject* object);
    /// The copy's component of the type, from a copy of the component's object.
    template <typename T>
    static T* AddChild(engine::Transform& transform, const T* component) {
        engine::GameObject* copy =
            AddChild(transform, component != nullptr ? &component->GetGameObject() : nullptr);
        return copy != nullptr ? ComponentOf<T>(*copy) : nullptr;
    }

    /// Child 0 is the template: copies of it are added until there are cellsCount of them, copies
    /// 1..cellsCount are active, later children inactive, and the template itself inactive.
    static void SetChildrenCount(engine::Transform& transform, int cellsCount);

private:
    template <typename T>
    static T* ComponentOf(engine::GameObject& object) {
        if constexpr (std::is_base_of_v<engine::Transform, T>) {
            return dynamic_cast<T*>(&object.GetTransform());
        } else {
            return object.GetComponent<T>();
        }
    }
    template <typename T>
    static std::vector<T*> ComponentsOf(const std::vector<engine::Transform*>& children) {
        std::vector<T*> components;
        for (engine::Transform* child : children) {
            if (T* component = ComponentOf<T>(child->GetGameObject())) {
                components.push_back(component);
            }
        }
        return components;
    }
};

} // namespace ui
