#pragma once

#include "game/combat/BaseHandItem.h"
#include "game/combat/HandItemContactRules.h"
#include "game/combat/IHandItemOwner.h"

namespace game {

/// The side of a fighter, or None without one.
inline FighterSide SideOf(const IHandItemOwner* fighter) {
    return fighter == nullptr ? FighterSide::None
           : fighter->IsMe()  ? FighterSide::Player
                              : FighterSide::Enemy;
}

/// An item's part in a meeting, with the fighter it counts for.
inline HandItemSide SideOf(const BaseHandItem& item, const IHandItemOwner* fighter) {
    return {SideOf(fighter),        item.IsDestroyEnemyWeapon(), item.IsDestroyPlayerWeapon(),
            item.IsArmedAdWeapon(), item.IsDestroyShield(),      item.IsDestroyableShield()};
}

} // namespace game
