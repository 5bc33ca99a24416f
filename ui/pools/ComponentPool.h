#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "ui/pools/UiObjectCopy.h"

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace ui {

/// Components made after a prototype under the prototype's parent: renting reuses a returned one or
/// makes one, returning deactivates it for reuse. The pool does not own what it hands out; one that
/// was destroyed meanwhile is skipped.
template <typename T>
class ComponentPool {
public:
    /// Makes a new instance; the default copies the prototype's object (see UiObjectCopy).
    using Factory = std::function<T*(T& prototype)>;

    /// An active instance, or null (logged) without a prototype.
    T* Rent() {
        while (!m_free.empty()) {
            T* item = m_free.back().Get();
            m_free.pop_back();
            if (item != nullptr) {
                item->GetGameObject().SetActive(true);
                return item;
            }
        }
        T* prototype = m_proto.Get();
        if (prototype == nullptr) {
            engine::Log::Error("ComponentPool: Rent: no prototype to make an instance from");
            return nullptr;
        }
        T* item = m_factory ? m_factory(*prototype) : CopyOf(*prototype);
        if (item != nullptr) {
            item->GetGameObject().SetActive(true);
            m_items.emplace_back(item);
        }
        return item;
    }

    /// Deactivates the instance and keeps it; null and already returned instances are ignored.
    void Return(T* item) {
        if (item == nullptr || !item->GetGameObject().ActiveSelf()) {
            return;
        }
        item->GetGameObject().SetActive(false);
        m_free.emplace_back(item);
    }

    void SetFactory(Factory factory) { m_factory = std::move(factory); }
    /// How many instances the pool has made so far.
    std::size_t CreatedCount() const { return m_items.size(); }

    engine::Handle<T> m_proto;

private:
    static T* CopyOf(T& prototype) {
        engine::GameObject* copy =
            UiObjectCopy::Copy(prototype.GetGameObject(), prototype.GetGameObject().GetTransform().Parent());
        if (copy == nullptr) {
            return nullptr;
        }
        if constexpr (std::is_base_of_v<engine::Transform, T>) {
            return dynamic_cast<T*>(&copy->GetTransform());
        } else {
            return copy->GetComponent<T>();
        }
    }

    Factory m_factory;
    std::vector<engine::Handle<T>> m_items;
    std::vector<engine::Handle<T>> m_free;
};

} // namespace ui
