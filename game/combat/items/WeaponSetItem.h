#pragma once

#include "framework/profile/Item.h"

#include <string>

namespace game {

/// An owned weapon set. SlotIndex is the weapon-choice slot it sits in before a fight (-1: none); a slot
/// holds at most one set, so whoever puts a set into a slot first frees the slot's former holder.
class WeaponSetItem : public framework::Item {
public:
    int SlotIndex = -1;

    bool IsEquipable() const override { return m_isEquipable; }
    void SetIsEquipable(bool isEquipable) override { m_isEquipable = isEquipable; }

    /// "[WeaponSetItem Id={0} SlotIndex={1}]".
    std::string ToString() const;

    static void Describe(engine::JsonMembers<WeaponSetItem>& m) {
        m.Field("SlotIndex", &WeaponSetItem::SlotIndex)
            .Property("IsEquipable", &WeaponSetItem::IsEquipable, &WeaponSetItem::SetIsEquipable)
            .Base<framework::Item>();
    }

private:
    bool m_isEquipable = false;
};

} // namespace game
