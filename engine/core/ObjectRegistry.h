#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {

/// Owns every game object of one engine and drives their components through the frame.
/// Keeps the root objects in order; a scene system tags roots with scene ids (SetSceneId,
/// DefaultSceneId for new roots) and listens to ObjectCreated / ObjectDestroyed.
class ObjectRegistry {
public:
    ObjectRegistry() = default;
    ~ObjectRegistry();
    ObjectRegistry(const ObjectRegistry&) = delete;
    ObjectRegistry& operator=(const ObjectRegistry&) = delete;

    /// Raised when a game object has been created (its transform exists, no other component yet).
    Event<GameObject&> ObjectCreated;
    /// Raised when a game object is about to be freed, after its OnDestroy callbacks.
    Event<GameObject&> ObjectDestroyed;

    /// Root objects in order, every scene together.
    const std::vector<GameObject*>& RootObjects() const { return m_roots; }
    /// Root objects of one scene, in order.
    std::vector<GameObject*> RootObjects(int sceneId) const;
    std::size_t ObjectCount() const { return m_objects.size(); }

    /// Scene id given to objects that become roots (the scene system sets the active scene's).
    int DefaultSceneId() const { return m_defaultSceneId; }
    void SetDefaultSceneId(int sceneId) { m_defaultSceneId = sceneId; }

    /// Every component of type T on loaded objects, in hierarchy order (roots in order, depth first).
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const;
    GameObject* Find(std::string_view name) const;
    std::vector<GameObject*> FindWithTag(std::string_view tag, bool firstOnly) const;

    /// Destroys every object, as at shutdown.
    void DestroyAll();

    // Frame loop side.
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    /// Destroys what Destroy queued this frame, including what their OnDestroy queues.
    void RunDeferredDestroys();
    /// Frees the memory of objects destroyed since the last call.
    void FreeDestroyed();

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;

    GameObject* Adopt(std::unique_ptr<GameObject> object);
    void AddRoot(GameObject& object);
    void RemoveRoot(GameObject& object);
    std::vector<GameObject*>& Roots() { return m_roots; }
    void QueueDestroy(Object& object);
    /// Frees an unlinked object and its descendants (children first) after their callbacks ran.
    void FreeSubtree(GameObject& object);
    void Bury(std::shared_ptr<Component> component) { m_deadComponents.push_back(std::move(component)); }

    /// Enabled components join the start queue, or the update list once started.
    void Enlist(Component& component);
    void Delist(Component& component);
    template <typename Call>
    void ForEachActive(Call&& call);
    void Compact();

    std::unordered_map<std::int64_t, std::unique_ptr<GameObject>> m_objects;
    std::vector<GameObject*> m_roots;
    /// Started, enabled components in the order they started; null where one left mid-frame.
    std::vector<Component*> m_active;
    std::size_t m_activeHoles = 0;
    int m_iterating = 0;
    std::vector<Component*> m_pendingStart;
    std::vector<Handle<Object>> m_pendingDestroy;
    std::vector<std::unique_ptr<GameObject>> m_deadObjects;
    std::vector<std::shared_ptr<Component>> m_deadComponents;
    int m_defaultSceneId = 0;
};

template <typename T>
std::vector<T*> ObjectRegistry::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> result;
    for (GameObject* root : m_roots) {
        auto found = root->GetComponentsInChildren<T>(includeInactive);
        result.insert(result.end(), found.begin(), found.end());
    }
    return result;
}

template <typename T>
T* ObjectRegistry::FindObjectOfType(bool includeInactive) const {
    for (GameObject* root : m_roots) {
        if (T* found = root->GetComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace engine
