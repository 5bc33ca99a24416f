/*
 * Drives components through the frame and takes destroyed objects from request to freed memory. A
 * new component waits in the start queue until RunStarts has called its Start, then holds a slot
 * in the active list that the three update passes walk. Destroy requests wait as handles for
 * RunDeferredDestroys, and what dies moves to the dead lists until FreeDestroyed. The raw pointers
 * in the queues and in a running pass rely on that delay, so FreeDestroyed belongs outside the
 * passes.
 */
#include "engine/core/ObjectRegistry.h"

#include <algorithm>
#include <functional>

#include "engine/core/Guard.h"

namespace engine {
namespace {

/// Rounds of destruction per frame: OnDestroy may queue more, but never forever.
constexpr int kMaxDestroyRounds = 16;

/// Guarded for the frame callbacks of every component: the name, for the log, is looked up only when the
/// call throws.
template <typename F>
void GuardedOn(const char* place, const Component& component, F&& call) noexcept {
    try {
        call();
    } catch (...) {
        // The bare throw raises the exception being handled once more, so Guarded receives the
        // original one.
        Guarded(place, component.Name(), [] { throw; });
    }
}

/// Walks active objects depth first in sibling order; stops when the visitor returns true.
bool VisitActive(GameObject& object, const std::function<bool(GameObject&)>& visit) {
    // An inactive object hides its whole subtree: its children are not looked at.
    if (!object.ActiveInHierarchy()) {
        return false;
    }
    if (visit(object)) {
        return true;
    }
    const Transform& transform = object.GetTransform();
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        if (VisitActive(transform.GetChild(i)->GetGameObject(), visit)) {
            return true;
        }
    }
    return false;
}

} // namespace

// Freeing in the body, not through member destruction, lets destructors of game code run while the
// registry's lists still exist.
ObjectRegistry::~ObjectRegistry() {
    DestroyAll();
    FreeDestroyed();
}

std::vector<GameObject*> ObjectRegistry::RootObjects(int sceneId) const {
    std::vector<GameObject*> result;
    for (GameObject* root : m_roots) {
        if (root->m_sceneId == sceneId) {
            result.push_back(root);
        }
    }
    return result;
}

// The first match in root order wins, and inactive objects are not found. Each visit overwrites
// the result, which is sound because the walk stops at the match.
GameObject* ObjectRegistry::Find(std::string_view name) const {
    GameObject* found = nullptr;
    for (GameObject* root : m_roots) {
        if (VisitActive(*root, [&](GameObject& object) {
                found = object.Name() == name ? &object : nullptr;
                return found != nullptr;
            })) {
            break;
        }
    }
    return found;
}

std::vector<GameObject*> ObjectRegistry::FindWithTag(std::string_view tag, bool firstOnly) const {
    std::vector<GameObject*> found;
    for (GameObject* root : m_roots) {
        if (VisitActive(*root, [&](GameObject& object) {
                if (object.CompareTag(tag)) {
                    found.push_back(&object);
                }
                // With firstOnly the walk ends at the first hit, so the result holds at most one
                // object.
                return firstOnly && !found.empty();
            })) {
            break;
        }
    }
    return found;
}

void ObjectRegistry::DestroyAll() {
    // Roots created by callbacks during one round are picked up by the next, until the rounds run
    // out.
    for (int round = 0; round < kMaxDestroyRounds && !m_roots.empty(); ++round) {
        const std::vector<GameObject*> roots = m_roots;
        // Destroying one root may destroy another in this copy, so the copy is held as handles and
        // not as raw pointers.
        std::vector<Handle<GameObject>> handles(roots.begin(), roots.end());
        for (const auto& root : handles) {
            Object::DestroyImmediate(root.Get());
        }
    }
    if (!m_roots.empty()) {
        Log::Error("ObjectRegistry::DestroyAll: objects kept being created while destroying; freed without "
                   "callbacks");
        while (!m_roots.empty()) {
            GameObject& root = *m_roots.back();
            // Unlink takes the root off m_roots, which is what brings this loop to its end;
            // FreeSubtree leaves that list alone.
            root.GetTransform().Unlink();
            FreeSubtree(root);
        }
    }
    m_pendingDestroy.clear();
}

GameObject* ObjectRegistry::Adopt(std::unique_ptr<GameObject> object) {
    GameObject* raw = object.get();
    // Instance ids are unique in the process, so the key can't already be taken.
    m_objects.emplace(raw->InstanceId(), std::move(object));
    return raw;
}

void ObjectRegistry::AddRoot(GameObject& object) {
    m_roots.push_back(&object);
}

void ObjectRegistry::RemoveRoot(GameObject& object) {
    // Searched from the back: the newest roots are the ones most often moved.
    const auto it = std::find(m_roots.rbegin(), m_roots.rend(), &object);
    if (it != m_roots.rend()) {
        // A reverse iterator's base() is one past its element. With roots A, B, C and a match on
        // B, it.base() is C and std::next(it).base() is B.
        m_roots.erase(std::next(it).base());
    }
}

// The same object may be queued twice; DestroyImmediate ignores it the second time.
void ObjectRegistry::QueueDestroy(Object& object) {
    m_pendingDestroy.emplace_back(&object);
}

void ObjectRegistry::FreeSubtree(GameObject& object) {
    // Copied because ObjectDestroyed listeners run during the walk and could change the child
    // list.
    const std::vector<Transform*> children = object.GetTransform().m_children;
    for (Transform* child : children) {
        FreeSubtree(child->GetGameObject());
    }
    // Raised before the components and the object expire, so listeners still see them alive.
    Guarded("ObjectDestroyed", object.Name(), [&] { ObjectDestroyed(object); });
    for (const auto& component : object.m_components) {
        if (component->m_activeSlot >= 0) {
            Delist(*component); // freed without callbacks at shutdown
        }
        component->ExpireAsPartOfObject();
    }
    object.ExpireLifetime();
    const auto it = m_objects.find(object.InstanceId());
    if (it != m_objects.end()) {
        // Only ownership moves here: the memory stays valid until FreeDestroyed.
        m_deadObjects.push_back(std::move(it->second));
        m_objects.erase(it);
    }
}

// Calling this twice does no harm: the queued flag and the slot number each keep a component from
// being listed a second time.
void ObjectRegistry::Enlist(Component& component) {
    if (!component.m_started) {
        if (!component.m_queuedForStart) {
            component.m_queuedForStart = true;
            m_pendingStart.push_back(&component);
        }
    } else if (component.m_activeSlot < 0) {
        component.m_activeSlot = static_cast<int>(m_active.size());
        m_active.push_back(&component);
    }
}

void ObjectRegistry::Delist(Component& component) {
    if (component.m_activeSlot >= 0) {
        // The slot is nulled and not erased, because erasing would shift the slots stored in later
        // components and the position of a running pass.
        m_active[static_cast<std::size_t>(component.m_activeSlot)] = nullptr;
        component.m_activeSlot = -1;
        ++m_activeHoles;
    }
    // A component waiting for Start stays queued: RunStarts skips it while it is disabled, and
    // FreeDestroyed drops it once it is destroyed.
}

void ObjectRegistry::RunStarts() {
    while (!m_pendingStart.empty()) {
        // The queue is swapped out because a Start may enlist more components; those form the next
        // batch of the same call.
        const std::vector<Component*> batch = std::exchange(m_pendingStart, {});
        for (Component* component : batch) {
            // Cleared before the checks, so a component skipped as disabled can queue again when
            // it is enabled.
            component->m_queuedForStart = false;
            // A component may have been disabled, destroyed or started again earlier in this batch.
            if (component->IsDestroyed() || !component->m_enabledState || component->m_started) {
                continue;
            }
            // Set before the call, so a component switched off and on inside its own Start joins
            // the active list and isn't queued for a second Start.
            component->m_started = true;
            Guarded("Start", component->Name(), [component] { component->Start(); });
            if (!component->IsDestroyed() && component->m_enabledState) {
                Enlist(*component);
            }
        }
    }
}

template <typename Call>
void ObjectRegistry::ForEachActive(Call&& call) {
    ++m_iterating;
    // Components enabled during the pass are appended and wait for the next pass.
    const std::size_t count = m_active.size();
    // Walked by index, since an append during the pass may reallocate the list.
    for (std::size_t i = 0; i < count; ++i) {
        if (Component* component = m_active[i]) {
            call(*component);
        }
    }
    --m_iterating;
    // Only the outermost pass compacts; a nested one would move slots under the pass around it.
    if (m_iterating == 0 && m_activeHoles > 0) {
        Compact();
    }
}

void ObjectRegistry::RunFixedUpdate() {
    ForEachActive([](Component& c) { GuardedOn("FixedUpdate", c, [&c] { c.FixedUpdate(); }); });
}

void ObjectRegistry::RunUpdate() {
    ForEachActive([](Component& c) { GuardedOn("Update", c, [&c] { c.Update(); }); });
}

void ObjectRegistry::RunLateUpdate() {
    ForEachActive([](Component& c) { GuardedOn("LateUpdate", c, [&c] { c.LateUpdate(); }); });
}

// Closes the holes in place and keeps the start order. From A, null, B the result is A, B, with
// B's slot going from 2 to 1.
void ObjectRegistry::Compact() {
    std::size_t next = 0;
    for (Component* component : m_active) {
        if (component != nullptr) {
            component->m_activeSlot = static_cast<int>(next);
            m_active[next++] = component;
        }
    }
    m_active.resize(next);
    m_activeHoles = 0;
}

void ObjectRegistry::RunDeferredDestroys() {
    // Requests left after the last round stay queued for the next call.
    for (int round = 0; round < kMaxDestroyRounds && !m_pendingDestroy.empty(); ++round) {
        const std::vector<Handle<Object>> batch = std::exchange(m_pendingDestroy, {});
        for (const auto& object : batch) {
            Object::DestroyImmediate(object.Get());
        }
    }
}

void ObjectRegistry::FreeDestroyed() {
    if (!m_deadObjects.empty() || !m_deadComponents.empty()) {
        // The start queue holds raw pointers, so destroyed components must leave it while their
        // memory can still be read.
        std::erase_if(m_pendingStart, [](const Component* component) { return component->IsDestroyed(); });
    }
    // Swapped out first: destructors of game code may destroy more.
    auto objects = std::exchange(m_deadObjects, {});
    auto components = std::exchange(m_deadComponents, {});
    // Whatever these destructors destroy lands in the emptied member lists and waits for the next
    // call.
    objects.clear();
    components.clear();
}

} // namespace engine
