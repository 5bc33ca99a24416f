/*
 * Routes typed signals to their subscribers. A declaration is found by payload type, then by id,
 * and owns the slots of its subscribers; each slot casts the untyped payload pointer back to its
 * own type. Subscribing stores the declaration's index under a new number, so that number alone is
 * enough to unsubscribe. A signal must be declared before it is subscribed or fired, and removal
 * during a fire is finished by the outermost fire of that declaration.
 */
#include "engine/signals/SignalBus.h"

#include "engine/log/Log.h"

#include <algorithm>

namespace engine {

SignalDeclaration& SignalDeclaration::WithId(std::string_view id) {
    auto& declaration = *m_bus.m_declarations[m_declaration];
    if (m_bus.FindIndex(declaration.type, id) != SignalBus::kMissing) {
        Log::Error("SignalBus: signal " + DescribeType(declaration.type, id) + " is already declared");
    }
    // m_byType needs no update, since it is keyed by type alone and FindIndex compares the ids
    // stored in the declarations.
    declaration.id = std::string(id);
    return *this;
}

SignalDeclaration& SignalDeclaration::WithResponse(MissingSubscriberResponse response) {
    m_bus.m_declarations[m_declaration]->response = response;
    return *this;
}

std::size_t SignalBus::Declare(std::type_index type) {
    // Each declaration starts with the empty id, so WithId must be applied before the same type is
    // declared again; otherwise the one still unnamed is reported here as a duplicate.
    if (FindIndex(type, {}) != kMissing) {
        Log::Error("SignalBus: signal " + DescribeType(type, {}) + " is already declared");
    }
    // Declarations are never removed, so an index stays valid wherever it is kept: in m_byType, in
    // m_subscriptions and in a SignalDeclaration.
    const std::size_t index = m_declarations.size();
    m_declarations.push_back(std::make_unique<Declaration>(Declaration{type, {}, m_defaultResponse, {}}));
    m_byType[type].push_back(index);
    return index;
}

std::size_t SignalBus::FindIndex(std::type_index type, std::string_view id) const {
    const auto it = m_byType.find(type);
    if (it == m_byType.end()) {
        return kMissing;
    }
    for (const std::size_t index : it->second) {
        if (m_declarations[index]->id == id) {
            return index;
        }
    }
    return kMissing;
}

void SignalBus::Deliver(std::type_index type, std::string_view id, const void* signal, bool quiet) {
    const std::size_t index = FindIndex(type, id);
    if (index == kMissing) {
        if (!quiet) {
            Log::Error("SignalBus: fired undeclared signal " + DescribeType(type, id));
        }
        return;
    }
    Declaration* declaration = m_declarations[index].get();
    // Counts live subscribers rather than slots: in a nested fire, removed slots may still be in
    // the vector, and a signal left with only those has no subscriber.
    if (declaration->liveSlots == 0) {
        if (quiet || declaration->response == MissingSubscriberResponse::Ignore) {
            return;
        }
        const std::string message = "SignalBus: fired signal " +
                                    DescribeType(declaration->type, declaration->id) + " with no subscriber";
        if (declaration->response == MissingSubscriberResponse::Error) {
            Log::Error(message);
        } else {
            Log::Warning(message);
        }
        return;
    }
    // Only those subscribed when the fire began hear it; slots keep their addresses meanwhile.
    const std::size_t count = declaration->slots.size();
    // While this is above 0, Remove only marks slots, so positions below count keep their meaning.
    ++declaration->firing;
    for (std::size_t i = 0; i < count; ++i) {
        // Fetched by index each time, because a callback that subscribes may reallocate the
        // vector; the Slot itself does not move.
        Slot* slot = declaration->slots[i].get();
        if (slot->alive) {
            slot->Invoke(signal);
        }
    }
    // If a callback fires the same signal, firing goes to 2; the inner fire ends at 1 and leaves
    // the dead slots alone, and the outer one reaches 0 and erases them.
    if (--declaration->firing == 0 && declaration->hasDeadSlots) {
        std::erase_if(declaration->slots, [](const std::unique_ptr<Slot>& slot) { return !slot->alive; });
        declaration->hasDeadSlots = false;
    }
}

SignalSubscription SignalBus::AddSlot(std::type_index type, std::string_view id, std::unique_ptr<Slot> slot) {
    const std::size_t index = FindIndex(type, id);
    if (index == kMissing) {
        Log::Error("SignalBus: subscribe to undeclared signal " + DescribeType(type, id));
        return 0;
    }
    Declaration* declaration = m_declarations[index].get();
    // Numbers start at 1 and only go up, which leaves 0 free to report a failed subscribe.
    slot->subscription = m_nextSubscription++;
    const SignalSubscription subscription = slot->subscription;
    declaration->slots.push_back(std::move(slot));
    ++declaration->liveSlots;
    m_subscriptions[subscription] = index;
    return subscription;
}

bool SignalBus::Remove(SignalSubscription subscription) {
    const auto it = m_subscriptions.find(subscription);
    if (it == m_subscriptions.end()) {
        return false;
    }
    Declaration& declaration = *m_declarations[it->second];
    // The number is forgotten at once, so a second removal returns false even while the dead slot
    // waits to be erased.
    m_subscriptions.erase(it);
    const auto slot = std::find_if(
        declaration.slots.begin(), declaration.slots.end(),
        [subscription](const std::unique_ptr<Slot>& s) { return s->subscription == subscription; });
    if (slot == declaration.slots.end()) {
        return false;
    }
    --declaration.liveSlots;
    // During a fire the slot must survive, since it may be the very callback that is running;
    // erasing it would also shift the later slots under Deliver's loop.
    if (declaration.firing > 0) {
        (*slot)->alive = false;
        declaration.hasDeadSlots = true;
    } else {
        declaration.slots.erase(slot);
    }
    return true;
}

void SignalBus::Unsubscribe(SignalSubscription subscription) {
    if (!Remove(subscription)) {
        Log::Error("SignalBus: unsubscribe of unknown subscription " + std::to_string(subscription));
    }
}

bool SignalBus::TryUnsubscribe(SignalSubscription subscription) {
    return Remove(subscription);
}

} // namespace engine
