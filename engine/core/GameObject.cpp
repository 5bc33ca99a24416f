/*
 * Builds game objects, attaches and removes their components, passes activity changes down the
 * hierarchy and tears subtrees down. Creation goes through NewInRunningEngine and then
 * AttachTransform, which must run before anything reads m_transform and puts the transform at
 * index 0 of m_components; the component walks below skip that slot by position. Activity is
 * cached per object in m_activeInHierarchy and computed from the parent's cached flag. Callbacks
 * can change the hierarchy during a walk, so activation and destruction work on copies and recheck
 * their state.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Guard.h"
#include "engine/core/Handle.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
namespace {

constexpr int kLayerCount = 32;

// Appends an object ahead of its descendants. Handles, not raw pointers, let DestroyNow notice
// entries that a callback has destroyed in the meantime.
void CollectSubtree(GameObject& object, std::vector<Handle<GameObject>>& out) {
    out.emplace_back(&object);
    const Transform& transform = object.GetTransform();
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        CollectSubtree(transform.GetChild(i)->GetGameObject(), out);
    }
}

} // namespace

GameObject::GameObject(ObjectRegistry& registry, std::string name)
    : m_registry(&registry), m_name(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::NewInRunningEngine(std::string name) {
    Engine* engine = Engine::Current();
    if (engine == nullptr) {
        Log::Error("GameObject::Create('" + name + "'): no engine is running");
        return nullptr;
    }
    ObjectRegistry& registry = engine->Objects();
    // The constructor is private, so std::make_unique could not call it. The registry receives
    // ownership; the caller only gets a raw pointer.
    return registry.Adopt(std::unique_ptr<GameObject>(new GameObject(registry, std::move(name))));
}

GameObject* GameObject::Create(std::string name, Transform* parent, const TypeInfo& transformType) {
    const TypeInfo* base = TypeRegistry::Instance().Find<Transform>();
    // The transform is made before the game object, so a type that cannot be created leaves no
    // half-built object in the registry. Upcast is needed because the later static_cast from void
    // requires an address that already points at the Transform part.
    const std::shared_ptr<void> made =
        transformType.IsA(*base) ? transformType.Upcast(transformType.Create(), *base) : nullptr;
    if (!made) {
        Log::Error("GameObject::Create('" + name + "'): '" + transformType.Name() +
                   "' is not a Transform type that can be created");
        return nullptr;
    }
    GameObject* object = NewInRunningEngine(std::move(name));
    if (object != nullptr) {
        // The aliasing constructor shares ownership with made but exposes a Transform pointer, so
        // the original deleter still applies.
        object->AttachTransform(std::shared_ptr<Transform>(made, static_cast<Transform*>(made.get())),
                                parent);
    }
    return object;
}

void GameObject::AttachTransform(std::shared_ptr<Transform> transform, Transform* parent) {
    if (parent != nullptr && parent->IsDestroyed()) {
        Log::Error("GameObject::Create('" + m_name + "'): the parent is destroyed; created as a root");
        parent = nullptr;
    }
    transform->m_gameObject = this;
    m_transform = transform.get();
    m_components.push_back(std::move(transform));
    m_transform->Link(parent);
    if (parent == nullptr) {
        m_sceneId = m_registry->DefaultSceneId();
    }
    // Set directly, not through RefreshActiveInHierarchy: the transform is the only component so
    // far, so there is no lifecycle to run.
    m_activeInHierarchy = parent == nullptr || parent->GetGameObject().ActiveInHierarchy();
    // Comes last, once transform, parent, scene id and active flag are in place. An exception
    // thrown here is logged and the object is kept.
    Guarded("ObjectCreated", m_name, [this] { m_registry->ObjectCreated(*this); });
}

Component* GameObject::Attach(std::shared_ptr<Component> component) {
    if (IsDestroyed()) {
        Log::Error("AddComponent on a destroyed game object '" + m_name + "'");
        return nullptr;
    }
    component->m_gameObject = this;
    Component* raw = component.get();
    // Stored, and the revision raised, before the lifecycle runs, so a callback that queries this
    // object already finds the component.
    m_components.push_back(std::move(component));
    ++m_componentRevision;
    raw->RefreshLifecycle();
    return raw;
}

Component* GameObject::AddComponent(const TypeInfo& type) {
    const TypeInfo* componentType = TypeRegistry::Instance().Find<Component>();
    if (componentType == nullptr || !type.IsA(*componentType)) {
        Log::Error("AddComponent('" + type.Name() + "') on '" + m_name + "': the type is not a component");
        return nullptr;
    }
    // A second Transform would land past index 0 and be treated as an ordinary component by the
    // begin() + 1 copies.
    if (type.IsA<Transform>()) {
        Log::Error("AddComponent('" + type.Name() + "') on '" + m_name +
                   "': an object has exactly one Transform");
        return nullptr;
    }
    const std::shared_ptr<void> component = type.Upcast(type.Create(), *componentType);
    if (!component) {
        Log::Error("AddComponent('" + type.Name() + "') on '" + m_name +
                   "': the type cannot be created (abstract or without a default constructor)");
        return nullptr;
    }
    return Attach(std::shared_ptr<Component>(component, static_cast<Component*>(component.get())));
}

void GameObject::Detach(Component& component) {
    const auto it = std::find_if(m_components.begin(), m_components.end(),
                                 [&component](const auto& owned) { return owned.get() == &component; });
    if (it == m_components.end()) {
        return;
    }
    // The local pointer keeps the component alive after the erase, until it is handed to the
    // registry.
    std::shared_ptr<Component> owned = std::move(*it);
    m_components.erase(it);
    ++m_componentRevision;
    owned->ExpireAsPartOfObject();
    m_registry->Bury(std::move(owned));
}

void GameObject::SetActive(bool active) {
    if (IsDestroyed() || m_activeSelf == active) {
        return;
    }
    // The own flag changes even when the effective state does not. Under an inactive parent,
    // SetActive(true) gives wanted = true && false = false, so the refresh returns without running
    // any lifecycle.
    m_activeSelf = active;
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    if (IsDestroyed()) {
        return;
    }
    const Transform* parent = m_transform->Parent();
    const bool wanted = m_activeSelf && (parent == nullptr || parent->GetGameObject().m_activeInHierarchy);
    if (wanted == m_activeInHierarchy) {
        return;
    }
    // Must be stored before the recursion below, because each child computes its own state from
    // this flag.
    m_activeInHierarchy = wanted;
    // Callbacks may add, remove or destroy components and children, or flip the flag back:
    // work on snapshots and stop as soon as the state is no longer the one being applied.
    const std::vector<std::shared_ptr<Component>> components(m_components.begin() + 1, m_components.end());
    for (const auto& component : components) {
        if (m_activeInHierarchy != wanted || IsDestroyed()) {
            return;
        }
        if (component->m_gameObject == this) {
            component->RefreshLifecycle();
        }
    }
    std::vector<Handle<Transform>> children;
    children.reserve(m_transform->ChildCount());
    for (Transform* child : m_transform->m_children) {
        children.emplace_back(child);
    }
    for (const auto& handle : children) {
        if (m_activeInHierarchy != wanted || IsDestroyed()) {
            return;
        }
        Transform* child = handle.Get();
        // Skips a child that an earlier callback destroyed or moved to another parent.
        if (child != nullptr && child->Parent() == m_transform) {
            child->GetGameObject().RefreshActiveInHierarchy();
        }
    }
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) {
        Log::Error("GameObject::SetLayer on '" + m_name + "': layer " + std::to_string(layer) +
                   " is outside 0..31");
        return;
    }
    m_layer = layer;
}

void GameObject::SetLayerRecursively(int layer) {
    SetLayer(layer);
    // SetLayer leaves m_layer unchanged when it refuses a value, so a mismatch means refusal.
    // Layer 40 is thus logged once here, not once for each descendant.
    if (m_layer != layer) {
        return;
    }
    for (Transform* child : m_transform->m_children) {
        child->GetGameObject().SetLayerRecursively(layer);
    }
}

int GameObject::SceneId() const {
    // Only the root's field counts: a child under a root with scene id 3 reports 3, whatever its
    // own m_sceneId holds.
    return m_transform->Root().GetGameObject().m_sceneId;
}

void GameObject::SetSceneId(int sceneId) {
    if (m_transform->Parent() != nullptr) {
        Log::Error("GameObject::SetSceneId on '" + m_name + "': only a root object has a scene of its own");
        return;
    }
    m_sceneId = sceneId;
}

void GameObject::RequestDestroy() {
    if (m_destroyPending) {
        return;
    }
    m_destroyPending = true;
    m_registry->QueueDestroy(*this);
}

void GameObject::DestroyNow() {
    std::vector<Handle<GameObject>> subtree;
    CollectSubtree(*this, subtree);
    // The whole subtree is marked before any callback runs, so a RequestDestroy made by a callback
    // on one of these objects returns early and queues nothing.
    for (const auto& handle : subtree) {
        handle->m_destroyPending = true;
    }
    for (const auto& handle : subtree) {
        GameObject* object = handle.Get();
        if (object == nullptr) {
            continue;
        }
        // Shared pointers keep the components alive for this loop even if a callback removes some
        // of them from the object.
        const std::vector<std::shared_ptr<Component>> components(object->m_components.begin() + 1,
                                                                 object->m_components.end());
        for (const auto& component : components) {
            component->RunDestroyCallbacks();
        }
    }
    if (IsDestroyed()) {
        return; // a callback destroyed it already
    }
    m_transform->Unlink();
    m_registry->FreeSubtree(*this);
}

GameObject* GameObject::Find(std::string_view name) {
    Engine* engine = Engine::Current();
    return engine != nullptr ? engine->Objects().Find(name) : nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    Engine* engine = Engine::Current();
    const auto found =
        engine != nullptr ? engine->Objects().FindWithTag(tag, true) : std::vector<GameObject*>{};
    return found.empty() ? nullptr : found.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    Engine* engine = Engine::Current();
    return engine != nullptr ? engine->Objects().FindWithTag(tag, false) : std::vector<GameObject*>{};
}

void GameObject::DontDestroyOnLoad(GameObject& object) {
    // The object has to become a root first, since SceneId would ignore the id stored on a child.
    // Its descendants then report the same scene through their root.
    if (object.m_transform->Parent() != nullptr) {
        object.m_transform->SetParent(nullptr, true);
    }
    object.m_sceneId = kDontDestroyOnLoadScene;
}

} // namespace engine
