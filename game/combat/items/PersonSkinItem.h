#pragma once

#include "framework/profile/Item.h"

#include <string>

namespace game {

/// An owned person skin; the equipped one names the skin entry the player's body is loaded from.
class PersonSkinItem : public framework::Item {
public:
    bool IsEquipable() const override { return m_isEquipable; }
    void SetIsEquipable(bool isEquipable) override { m_isEquipable = isEquipable; }

    /// "[PersonSkinItem Id={0}]".
    std::string ToString() const;

    static void Describe(engine::JsonMembers<PersonSkinItem>& m) {
        m.Property("IsEquipable", &PersonSkinItem::IsEquipable, &PersonSkinItem::SetIsEquipable)
            .Base<framework::Item>();
    }

private:
    bool m_isEquipable = true;
};

} // namespace game
