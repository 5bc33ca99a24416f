#pragma once

#include "framework/profile/Item.h"

namespace framework {

/// Base of the currencies: items that are not equipable unless told so.
class AbstractCurrency : public Item {
public:
    bool IsEquipable() const override { return m_isEquipable; }
    void SetIsEquipable(bool isEquipable) override { m_isEquipable = isEquipable; }

    static void Describe(engine::JsonMembers<AbstractCurrency>& m) {
        m.Property("IsEquipable", &AbstractCurrency::IsEquipable, &AbstractCurrency::SetIsEquipable)
            .Base<Item>();
    }

private:
    bool m_isEquipable = false;
};

} // namespace framework
