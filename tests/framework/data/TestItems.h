#pragma once

#include "framework/profile/Item.h"

namespace framework::testing {

/// Shaped like the game's weapon set: a slot index of its own, always equipable.
class TestWeaponSetItem final : public Item {
public:
    int SlotIndex = -1;
    bool IsEquipable() const override { return true; }
    void SetIsEquipable(bool) override {}
    static void Describe(engine::JsonMembers<TestWeaponSetItem>& m) {
        m.Field("SlotIndex", &TestWeaponSetItem::SlotIndex)
            .Property("IsEquipable", &TestWeaponSetItem::IsEquipable, &TestWeaponSetItem::SetIsEquipable)
            .Base<Item>();
    }
};

/// Shaped like the game's person skin.
class TestSkinItem final : public Item {
public:
    bool IsEquipable() const override { return true; }
    void SetIsEquipable(bool) override {}
    static void Describe(engine::JsonMembers<TestSkinItem>& m) {
        m.Property("IsEquipable", &TestSkinItem::IsEquipable, &TestSkinItem::SetIsEquipable).Base<Item>();
    }
};

} // namespace framework::testing
