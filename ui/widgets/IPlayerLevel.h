#pragma once

namespace ui {

/// The player's level as the UI shows it; the player profile provides it.
class IPlayerLevel {
public:
    virtual ~IPlayerLevel() = default;
    /// 0 for the first level.
    virtual int CurrentLevelIndex() const = 0;
};

} // namespace ui
