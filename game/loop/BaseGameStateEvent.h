#pragma once

#include "engine/core/TypeRegistry.h"
#include "game/loop/StateCallback.h"

#include <utility>
#include <vector>

namespace game {

/// Callbacks keyed by a state type (a class of the state hierarchy, one of its bases or an interface),
/// kept in the order the types were first subscribed. A state reaches every list whose type it is.
class BaseGameStateEvent {
public:
    template <typename T>
    void Subscribe(StateCallback callback) {
        Subscribe(TypeOf<T>(), std::move(callback));
    }
    /// Under BaseGameState: called for every state.
    void Subscribe(StateCallback callback);
    void Subscribe(const engine::TypeInfo* type, StateCallback callback);

    /// Removes the first equal callback of the type's list; false when there was none.
    template <typename T>
    bool Unsubscribe(const StateCallback& callback) {
        return Unsubscribe(TypeOf<T>(), callback);
    }
    bool Unsubscribe(const StateCallback& callback);
    bool Unsubscribe(const engine::TypeInfo* type, const StateCallback& callback);

    /// Calls, type by type in first-subscription order, a copy of each list the state's type belongs to.
    void CallEvent(BaseGameState& state);

    /// The subscribed types in first-subscription order (lists may be empty).
    std::vector<const engine::TypeInfo*> Types() const;
    std::size_t Count(const engine::TypeInfo* type) const;

private:
    template <typename T>
    static const engine::TypeInfo* TypeOf() {
        return engine::TypeRegistry::Instance().Find<T>();
    }
    std::vector<StateCallback>* Find(const engine::TypeInfo* type);

    std::vector<std::pair<const engine::TypeInfo*, std::vector<StateCallback>>> m_lists;
};

} // namespace game
