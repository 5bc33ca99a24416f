#pragma once

namespace game {

/// An optional hook told the number of each completed level; nothing in the game implements it.
class ILevelCompleteListener {
public:
    virtual ~ILevelCompleteListener() = default;
    virtual void OnLevelComplete(int levelNumber) = 0;
};

} // namespace game
