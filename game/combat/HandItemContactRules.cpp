/*
 * Decides from two item descriptions which of the two breaks on contact, without touching the
 * items themselves. Each result gives the first argument's break, then the second's, and an empty
 * result breaks neither.
 */
#include "game/combat/HandItemContactRules.h"

namespace game {

// An ownerless item is reached through either flag, while a Player item needs
// destroysPlayerWeapons.
bool HandItemContactRules::Reaches(const HandItemSide& item, FighterSide other) {
    return (item.destroysEnemyWeapons && other != FighterSide::Player) ||
           (item.destroysPlayerWeapons && (other == FighterSide::Player || other == FighterSide::None));
}

HandItemBreaks HandItemContactRules::WeaponMeetsWeapon(const HandItemSide& first,
                                                       const HandItemSide& second) {
    const bool firstOwned = first.owner != FighterSide::None;
    const bool secondOwned = second.owner != FighterSide::None;
    if (firstOwned && secondOwned && first.owner == second.owner) {
        return {};
    }
    if (!firstOwned && !secondOwned) {
        return {};
    }
    // The first item's reach gates the whole result: if it fails, neither breaks, whatever the
    // second could do.
    if (!Reaches(first, second.owner)) {
        return {};
    }
    // Whether the other weapon's reach covers the first weapon's side.
    const bool reachedBack = Reaches(second, first.owner);
    if (firstOwned && secondOwned) {
        // For example, a Player weapon that reaches an enemy weapon but is not reached back gives
        // {false, true} when neither is armed.
        return {reachedBack && !first.armedAdWeapon, !second.armedAdWeapon};
    }
    if (firstOwned) {
        // An ownerless second item breaks just when the first is armed, and an armed first item
        // stays whole.
        return {reachedBack && !first.armedAdWeapon, first.armedAdWeapon};
    }
    // The first is ownerless here. An unarmed second gives {false, true}; an armed one stays whole
    // and breaks an unarmed first.
    return {second.armedAdWeapon && !first.armedAdWeapon, !second.armedAdWeapon};
}

HandItemBreaks HandItemContactRules::ShieldMeetsWeapon(const HandItemSide& shield,
                                                       const HandItemSide& weapon) {
    if (weapon.owner == FighterSide::None) {
        return {};
    }
    if (shield.owner != FighterSide::None && shield.owner == weapon.owner) {
        return {};
    }
    const bool reaches = (shield.destroysEnemyWeapons && weapon.owner != FighterSide::Player) ||
                         (shield.destroysPlayerWeapons && weapon.owner == FighterSide::Player);
    if (!reaches) {
        return {};
    }
    // An ownerless shield yields just to an armed weapon, and leavesShieldsWhole overrules both
    // cases. The weapon's own fate depends on survivesShields alone.
    return {(shield.owner != FighterSide::None || weapon.armedAdWeapon) && !weapon.leavesShieldsWhole,
            !weapon.survivesShields};
}

HandItemBreaks HandItemContactRules::ShieldStrikesWeapon(const HandItemSide& shield,
                                                         const HandItemSide& weapon) {
    if (weapon.owner == FighterSide::None && shield.owner == FighterSide::None) {
        return {};
    }
    // Unlike in ShieldMeetsWeapon, an ownerless weapon can be struck, and either flag covers it.
    // An owned shield with one flag set, against an unarmed ownerless weapon with neither
    // exemption, gives {true, true}.
    const bool reaches = (shield.destroysEnemyWeapons && weapon.owner != FighterSide::Player) ||
                         (shield.destroysPlayerWeapons &&
                          (weapon.owner == FighterSide::Player || weapon.owner == FighterSide::None));
    if (!reaches) {
        return {};
    }
    return {(shield.owner != FighterSide::None || weapon.armedAdWeapon) && !weapon.leavesShieldsWhole,
            !weapon.survivesShields};
}

} // namespace game
