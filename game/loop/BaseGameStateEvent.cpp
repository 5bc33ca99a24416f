/*
 * Keeps one callback list per registered state type and sends a state to each list whose type it
 * is or derives from. Types are held in a plain vector searched from the front, so
 * first-subscription order is also the calling order. Subscribing and unsubscribing from inside a
 * callback is allowed for, because each list is copied before it is called.
 */
#include "game/loop/BaseGameStateEvent.h"

#include "engine/log/Log.h"

#include <algorithm>

namespace game {

void BaseGameStateEvent::Subscribe(StateCallback callback) {
    Subscribe(TypeOf<BaseGameState>(), std::move(callback));
}

void BaseGameStateEvent::Subscribe(const engine::TypeInfo* type, StateCallback callback) {
    // A class missing from the type registry yields a null type. Refusing it here keeps null keys
    // out of the lists.
    if (type == nullptr) {
        engine::Log::Error("BaseGameStateEvent: Subscribe: the state type is not registered; not subscribed");
        return;
    }
    // Equal callbacks are not merged: one added twice is called twice and needs two Unsubscribe
    // calls.
    if (std::vector<StateCallback>* list = Find(type)) {
        list->push_back(std::move(callback));
        return;
    }
    m_lists.emplace_back(type, std::vector<StateCallback>{std::move(callback)});
}

bool BaseGameStateEvent::Unsubscribe(const StateCallback& callback) {
    return Unsubscribe(TypeOf<BaseGameState>(), callback);
}

bool BaseGameStateEvent::Unsubscribe(const engine::TypeInfo* type, const StateCallback& callback) {
    std::vector<StateCallback>* list = Find(type);
    if (list == nullptr) {
        return false;
    }
    const auto found = std::find(list->begin(), list->end(), callback);
    if (found == list->end()) {
        return false;
    }
    // Only the callback goes. An emptied list keeps its entry, so the type holds its place in the
    // calling order if it is subscribed again.
    list->erase(found);
    return true;
}

void BaseGameStateEvent::CallEvent(BaseGameState& state) {
    // The lookup uses the object's runtime class, not BaseGameState.
    const engine::TypeInfo* stateType = engine::TypeRegistry::Instance().Find(typeid(state));
    if (stateType == nullptr) {
        engine::Log::Error("BaseGameStateEvent: CallEvent: the state '" + std::string(typeid(state).name()) +
                           "' is not registered; no subscriber is called");
        return;
    }
    // By index: a callback may subscribe a new type, which appends to the list of types.
    for (std::size_t i = 0; i < m_lists.size(); ++i) {
        if (!stateType->IsA(*m_lists[i].first)) {
            continue;
        }
        // With the copy, a callback added to this list during the call waits for the next event,
        // and one removed during it is still called this time.
        const std::vector<StateCallback> copy = m_lists[i].second;
        for (const StateCallback& callback : copy) {
            callback(state);
        }
    }
}

std::vector<const engine::TypeInfo*> BaseGameStateEvent::Types() const {
    std::vector<const engine::TypeInfo*> types;
    for (const auto& [type, list] : m_lists) {
        types.push_back(type);
    }
    return types;
}

std::size_t BaseGameStateEvent::Count(const engine::TypeInfo* type) const {
    for (const auto& [key, list] : m_lists) {
        if (key == type) {
            return list.size();
        }
    }
    return 0;
}

// The pointer is good only until a new type is appended, since growing the vector can move the
// lists.
std::vector<StateCallback>* BaseGameStateEvent::Find(const engine::TypeInfo* type) {
    for (auto& [key, list] : m_lists) {
        if (key == type) {
            return &list;
        }
    }
    return nullptr;
}

} // namespace game
