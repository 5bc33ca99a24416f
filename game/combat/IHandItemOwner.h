#pragma once

namespace game {

class BaseHandItem;

/// A fighter as hand items see it: the one holding them and the one they touch. The person component
/// implements it, so an item finds the fighter on a body or above it and asks its side and state.
class IHandItemOwner {
public:
    virtual ~IHandItemOwner() = default;

    /// The player's side; every other fighter is on the enemy side.
    virtual bool IsMe() const = 0;
    /// Not dead (a winner still counts as alive).
    virtual bool IsAlive() const = 0;
    virtual bool IsWinner() const = 0;
    /// Whether the item is one of the hand items the fighter's body holds now.
    virtual bool HasHandItem(const BaseHandItem& item) const = 0;
};

} // namespace game
