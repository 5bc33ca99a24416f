#pragma once

#include "game/combat/LevelWeaponSetItem.h"

#include <vector>

namespace game {

/// What hand items and the weapon choice read of the fight level now shown: whether the fighters are in
/// their fight, and the sub-level's weapon-set slots. The fight level object implements it.
class IFightLevel {
public:
    virtual ~IFightLevel() = default;

    /// True from the strike until the result: only then do weapons break each other.
    virtual bool IsFightState() const = 0;
    virtual std::vector<LevelWeaponSetItem>& LevelWeaponSetItems() = 0;
};

} // namespace game
