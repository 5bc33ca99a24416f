#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/routines/RoutineWait.h"
#include "framework/pools/ObjectTemplate.h"

#include <map>
#include <memory>
#include <stack>
#include <vector>

namespace framework {

/// Reuses deactivated scene objects per key instead of making new ones. The pool does not own what it
/// hands out: an instance destroyed while on a stack is a dead entry, skipped when popped.
template <typename T>
class SceneObjectPool {
public:
    /// The template of each key, registered by the first Pop that brings one.
    std::map<T, ObjectTemplate> templates;

    /// A free instance of the key, or a new one from the key's template (defaultTemplate registers as
    /// that template when the key has none). The result is active; null when nothing can be made.
    engine::GameObject* Pop(const T& key, ObjectTemplate defaultTemplate) {
        if (engine::GameObject* reused = PopAlive(key)) {
            return Activated(reused);
        }
        auto [entry, added] = templates.try_emplace(key, std::move(defaultTemplate));
        if (added) {
            m_registrationOrder.push_back(key);
        }
        return Activated(entry->second ? entry->second() : nullptr);
    }
    engine::GameObject* Pop(ObjectTemplate defaultTemplate) {
        return Pop(defaultKey, std::move(defaultTemplate));
    }
    /// For pools that only use the default key: a free instance, else a new one from the template of the
    /// first registered key, else null.
    engine::GameObject* Pop() {
        if (engine::GameObject* reused = PopAlive(defaultKey)) {
            return Activated(reused);
        }
        if (m_registrationOrder.empty()) {
            return nullptr;
        }
        const ObjectTemplate& first = templates.at(m_registrationOrder.front());
        return Activated(first ? first() : nullptr);
    }

    /// Deactivates the object and keeps it for the key; null or destroyed objects are ignored.
    void Push(const T& key, engine::GameObject* go) {
        if (go == nullptr || go->IsDestroyed()) {
            return;
        }
        go->SetActive(false);
        freeInstances[key].push(engine::Handle<engine::GameObject>(go));
    }
    void Push(engine::GameObject* go) { Push(defaultKey, go); }
    /// Pushes after the seconds of game time, through a routine on one of the object's behaviours; an
    /// object without one is left as it is.
    void Push(engine::GameObject* go, float delay) {
        if (go == nullptr || go->IsDestroyed()) {
            return;
        }
        auto* owner = go->GetComponent<engine::Behaviour>();
        if (owner == nullptr) {
            return;
        }
        owner->StartRoutine(
            PushLater(std::weak_ptr<int>(m_lifetime), this, engine::Handle<engine::GameObject>(go), delay));
    }

private:
    static engine::Routine PushLater(std::weak_ptr<int> poolLifetime, SceneObjectPool* pool,
                                     engine::Handle<engine::GameObject> go, float delay) {
        co_await engine::WaitForSeconds(delay);
        if (!poolLifetime.expired()) {
            pool->Push(go.Get());
        }
    }

    engine::GameObject* PopAlive(const T& key) {
        const auto it = freeInstances.find(key);
        if (it == freeInstances.end()) {
            return nullptr;
        }
        auto& stack = it->second;
        while (!stack.empty()) {
            engine::GameObject* top = stack.top().Get();
            stack.pop();
            if (top != nullptr && !top->IsDestroyPending()) {
                return top;
            }
        }
        return nullptr;
    }

    static engine::GameObject* Activated(engine::GameObject* go) {
        if (go != nullptr) {
            go->SetActive(true);
        }
        return go;
    }

    /// Free (deactivated) instances of each key, the last pushed on top.
    std::map<T, std::stack<engine::Handle<engine::GameObject>>> freeInstances;
    /// The key used by the operations without one.
    T defaultKey{};
    std::vector<T> m_registrationOrder;
    /// Expires with the pool, so a delayed push never reaches a pool that is gone.
    std::shared_ptr<int> m_lifetime = std::make_shared<int>(0);
};

} // namespace framework
