/*
 * Stores values in a vector of slots and hands out index and generation pairs. Erase raises the
 * slot's generation and puts its index on the free list, from which Insert takes the latest one
 * first. For example, {0, 1} is erased, the next Insert returns {0, 2}, and the old handle no
 * longer matches.
 */
#pragma once

#include "engine/physics/PhysicsHandle.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

/// Owns values behind generation-checked handles: stale handles find nothing, slots are reused.
template <typename T, typename Tag>
class SlotMap {
public:
    using Handle = PhysicsHandle<Tag>;

    Handle Insert(T&& value) {
        std::uint32_t index;
        if (m_free.empty()) {
            index = static_cast<std::uint32_t>(m_slots.size());
            // Growth may move the slots, so pointers from an earlier Find must not be kept across
            // an Insert.
            m_slots.emplace_back();
        } else {
            index = m_free.back();
            m_free.pop_back();
        }
        Slot& slot = m_slots[index];
        slot.value.emplace(std::move(value));
        return {index, slot.generation};
    }

    T* Find(Handle handle) {
        if (handle.index >= m_slots.size()) {
            return nullptr;
        }
        Slot& slot = m_slots[handle.index];
        return slot.value && slot.generation == handle.generation ? &*slot.value : nullptr;
    }
    const T* Find(Handle handle) const { return const_cast<SlotMap*>(this)->Find(handle); }

    /// The live handle of a slot, null when the slot is empty.
    Handle HandleAt(std::uint32_t index) const {
        if (index >= m_slots.size() || !m_slots[index].value) {
            return {};
        }
        return {index, m_slots[index].generation};
    }

    void Erase(Handle handle) {
        // A stale or repeated erase stops here, which keeps an index from entering the free list
        // twice.
        if (!Find(handle)) {
            return;
        }
        Slot& slot = m_slots[handle.index];
        slot.value.reset();
        // Wrapping goes to 1, so no handle is ever issued with generation 0.
        slot.generation = slot.generation == UINT32_MAX ? 1 : slot.generation + 1;
        m_free.push_back(handle.index);
    }

    /// Calls visit(handle, value) for every live value in slot order.
    template <typename Visit>
    void ForEach(Visit&& visit) {
        // A visitor may erase the value it is given, but inserting can invalidate its value
        // reference.
        for (std::uint32_t index = 0; index < m_slots.size(); ++index) {
            if (m_slots[index].value) {
                visit(Handle{index, m_slots[index].generation}, *m_slots[index].value);
            }
        }
    }

private:
    struct Slot {
        std::optional<T> value;
        std::uint32_t generation = 1;
    };

    std::vector<Slot> m_slots;
    std::vector<std::uint32_t> m_free;
};

} // namespace engine
