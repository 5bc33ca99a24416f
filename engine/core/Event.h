#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// Identifies one handler of an Event; 0 is never issued.
using EventHandlerId = std::uint64_t;

/// A multicast event. Handlers run in the order they were added; a handler may
/// add or remove handlers (itself included) while the event is being raised:
/// removed ones are skipped, added ones first run on the next raise.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    EventHandlerId Add(Handler handler) {
        auto slot = std::make_shared<Slot>(Slot{m_nextId++, std::move(handler), true});
        m_slots.push_back(slot);
        return slot->id;
    }

    /// Removes a handler; unknown ids are ignored.
    void Remove(EventHandlerId id) {
        for (auto& slot : m_slots) {
            if (slot->id == id) {
                slot->alive = false;
            }
        }
        std::erase_if(m_slots, [id](const std::shared_ptr<Slot>& slot) { return slot->id == id; });
    }

    void Clear() {
        for (auto& slot : m_slots) {
            slot->alive = false;
        }
        m_slots.clear();
    }

    bool Empty() const { return m_slots.empty(); }
    std::size_t Count() const { return m_slots.size(); }

    void Invoke(Args... args) const {
        const auto snapshot = m_slots;
        for (const auto& slot : snapshot) {
            if (slot->alive) {
                slot->handler(args...);
            }
        }
    }

    void operator()(Args... args) const { Invoke(args...); }

private:
    struct Slot {
        EventHandlerId id;
        Handler handler;
        bool alive;
    };

    std::vector<std::shared_ptr<Slot>> m_slots;
    EventHandlerId m_nextId = 1;
};

} // namespace engine
