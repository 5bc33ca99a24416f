#pragma once

namespace game {

class WeaponController;

/// Told when a weapon set of exactly one item is in the hands (the other hand then holds it too).
class IWeaponSetupListener {
public:
    virtual ~IWeaponSetupListener() = default;
    /// The single item as a weapon; null when it is not one (a lone shield).
    virtual void OnSingleWeapon(WeaponController* weaponController) = 0;
};

} // namespace game
