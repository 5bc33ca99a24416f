#pragma once

namespace game {

/// Whose side a fighter is on; None for a damaging object's missing owner or a body without a fighter.
enum class FighterSide { None, Player, Enemy };

/// What breaks when two hand items meet.
struct HandItemBreaks {
    bool first = false;
    bool second = false;

    friend bool operator==(const HandItemBreaks&, const HandItemBreaks&) = default;
};

/// One item's part in a meeting: its owner's side and the flags that decide.
struct HandItemSide {
    FighterSide owner = FighterSide::None;
    bool destroysEnemyWeapons = false;
    bool destroysPlayerWeapons = false;
    /// An ad weapon with breaking power (IsRV and the configuration's switch).
    bool armedAdWeapon = false;
    bool survivesShields = false;
    bool leavesShieldsWhole = false;
};

/// The contact tables of hand items, free of the scene so they can be read and tested as tables.
struct HandItemContactRules {
    /// Whether an item's reach covers the other item's side: enemy weapons when the other side is not the
    /// player's (an ownerless damaging object counts), the player's when it is (or there is none).
    static bool Reaches(const HandItemSide& item, FighterSide other);

    /// A weapon's trigger meets another weapon; `first` is the weapon whose trigger reported the contact,
    /// `second.owner` the fighter found on the other weapon's body. Weapons of one side never break each
    /// other; an armed ad weapon is never broken by a weapon and is the only owned weapon that breaks
    /// damaging objects; a damaging object breaks the owned weapons its reach covers.
    static HandItemBreaks WeaponMeetsWeapon(const HandItemSide& first, const HandItemSide& second);

    /// A shield's trigger meets a weapon whose fighter is `weapon.owner` (its owner, else the fighter on its
    /// body); `first` is the shield, `second` the weapon.
    static HandItemBreaks ShieldMeetsWeapon(const HandItemSide& shield, const HandItemSide& weapon);
    /// The same on a solid contact: no side test, a missing fighter passes the reach test.
    static HandItemBreaks ShieldStrikesWeapon(const HandItemSide& shield, const HandItemSide& weapon);
};

} // namespace game
