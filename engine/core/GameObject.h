#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"

namespace engine {

class ObjectRegistry;
class Transform;
class TypeInfo;

/// A node of the scene: a name, flags, a Transform (always exactly one) and components.
/// Game objects are owned by the engine's object registry; code holds raw pointers for the
/// moment and Handle<GameObject> across frames.
class GameObject final : public Object {
public:
    /// Scene id of objects kept across scene loads.
    static constexpr int kDontDestroyOnLoadScene = -1;

    /// A new active object under the parent (a root when null), in the running engine.
    /// The transform type may be a subclass of Transform (a UI rect, for one).
    /// Null, with an error logged, when no engine is running.
    template <std::derived_from<Transform> TTransform = Transform>
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    /// The same with the transform type known by registration only (scene files name it).
    /// Null, logged, when the type is not a creatable Transform or no engine is running.
    static GameObject* Create(std::string name, Transform* parent, const TypeInfo& transformType);

    ~GameObject() override;

    const std::string& Name() const override { return m_name; }
    void SetName(std::string name) override { m_name = std::move(name); }

    Transform& GetTransform() const { return *m_transform; }
    ObjectRegistry& Registry() const { return *m_registry; }

    bool ActiveSelf() const { return m_activeSelf; }
    /// Active itself and every ancestor active.
    bool ActiveInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);

    int Layer() const { return m_layer; }
    /// Layers are 0..31; others are refused with a log line.
    void SetLayer(int layer);
    /// Sets the layer on this object and every descendant, inactive ones included.
    void SetLayerRecursively(int layer);

    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_tag == tag; }

    /// Scene of the object: the id the scene system gave its root (0 when none did).
    int SceneId() const;
    /// Sets the scene of a root object; on a child it is refused, children follow their root.
    void SetSceneId(int sceneId);
    /// Destroy was called and the object goes at the end of the frame.
    bool IsDestroyPending() const { return m_destroyPending; }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args);
    /// Adds a component by registered type (scenes create components by type name).
    /// Null, logged, when the type is not a creatable component.
    Component* AddComponent(const TypeInfo& type);

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    /// This object first, then its descendants depth first in sibling order.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    /// This object first, then its ancestors upwards.
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;
    std::size_t ComponentCount() const { return m_components.size(); }
    /// Changes whenever a component is added or removed, so caches over the components know to refresh.
    std::uint32_t ComponentRevision() const { return m_componentRevision; }
    Component& ComponentAt(std::size_t index) const { return *m_components[index]; }

    /// The first active object of that name in the running engine, or null.
    static GameObject* Find(std::string_view name);
    /// The first active object with that tag, or null.
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    /// Keeps the object (made a root) across every later scene load.
    static void DontDestroyOnLoad(GameObject& object);

protected:
    void RequestDestroy() override;
    void DestroyNow() override;

private:
    friend class ObjectRegistry;
    friend class Transform;
    friend class Component;

    GameObject(ObjectRegistry& registry, std::string name);
    /// A new object owned by the running engine's registry, still without its transform.
    static GameObject* NewInRunningEngine(std::string name);
    void AttachTransform(std::shared_ptr<Transform> transform, Transform* parent);
    Component* Attach(std::shared_ptr<Component> component);
    void Detach(Component& component);
    /// Recomputes active-in-hierarchy after a flag or parent change and runs the lifecycle.
    void RefreshActiveInHierarchy();
    template <typename T>
    void CollectInChildren(bool includeInactive, std::vector<T*>& out, bool firstOnly) const;

    ObjectRegistry* m_registry;
    std::string m_name;
    std::string m_tag = "Untagged";
    Transform* m_transform = nullptr;
    /// The transform first, then the others in the order they were added.
    std::vector<std::shared_ptr<Component>> m_components;
    int m_layer = 0;
    int m_sceneId = 0;
    std::uint32_t m_componentRevision = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    bool m_destroyPending = false;
};

} // namespace engine

#include "engine/core/Transform.h"

namespace engine {

template <std::derived_from<Transform> TTransform>
GameObject* GameObject::Create(std::string name, Transform* parent) {
    GameObject* object = NewInRunningEngine(std::move(name));
    if (object != nullptr) {
        object->AttachTransform(std::make_shared<TTransform>(), parent);
    }
    return object;
}

template <typename T, typename... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    if constexpr (std::is_base_of_v<Transform, T>) {
        Log::Error("GameObject::AddComponent on '" + m_name + "': an object has exactly one Transform");
        return nullptr;
    } else {
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        return Attach(std::move(component)) != nullptr ? raw : nullptr;
    }
}

template <typename T>
T* GameObject::GetComponent() const {
    for (const auto& component : m_components) {
        if (auto* match = dynamic_cast<T*>(component.get())) {
            return match;
        }
    }
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> result;
    for (const auto& component : m_components) {
        if (auto* match = dynamic_cast<T*>(component.get())) {
            result.push_back(match);
        }
    }
    return result;
}

template <typename T>
void GameObject::CollectInChildren(bool includeInactive, std::vector<T*>& out, bool firstOnly) const {
    if (!includeInactive && !m_activeInHierarchy) {
        return;
    }
    for (const auto& component : m_components) {
        if (auto* match = dynamic_cast<T*>(component.get())) {
            out.push_back(match);
            if (firstOnly) {
                return;
            }
        }
    }
    for (std::size_t i = 0; i < m_transform->ChildCount(); ++i) {
        m_transform->GetChild(i)->GetGameObject().CollectInChildren(includeInactive, out, firstOnly);
        if (firstOnly && !out.empty()) {
            return;
        }
    }
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(includeInactive, found, true);
    return found.empty() ? nullptr : found.front();
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(includeInactive, found, false);
    return found;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInParent(bool includeInactive) const {
    std::vector<T*> found;
    for (const Transform* node = m_transform; node != nullptr; node = node->Parent()) {
        const GameObject& object = node->GetGameObject();
        if (includeInactive || object.m_activeInHierarchy) {
            auto own = object.GetComponents<T>();
            found.insert(found.end(), own.begin(), own.end());
        }
    }
    return found;
}

template <typename T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* node = m_transform; node != nullptr; node = node->Parent()) {
        const GameObject& object = node->GetGameObject();
        if (includeInactive || object.m_activeInHierarchy) {
            if (T* match = object.GetComponent<T>()) {
                return match;
            }
        }
    }
    return nullptr;
}

template <typename T>
T* Component::GetComponent() const {
    return m_gameObject->GetComponent<T>();
}
template <typename T>
std::vector<T*> Component::GetComponents() const {
    return m_gameObject->GetComponents<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return m_gameObject->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return m_gameObject->GetComponentsInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return m_gameObject->GetComponentInParent<T>(includeInactive);
}
template <typename T>
std::vector<T*> Component::GetComponentsInParent(bool includeInactive) const {
    return m_gameObject->GetComponentsInParent<T>(includeInactive);
}

} // namespace engine
