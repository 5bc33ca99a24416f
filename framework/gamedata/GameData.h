#pragma once

#include "engine/json/JsonMembers.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

#include <optional>
#include <string>
#include <vector>

namespace framework {

/// The game's own saved progress beside the profile: gifts, final targets, fortune wheel, shop orders,
/// bonus levels and first-run flags.
class GameData {
public:
    int BonusProgressGiftIndex = 0;
    std::optional<std::string> CurrentBonusProgressGiftId;
    std::vector<std::string> PassedBonusProgressGiftIds;
    int CurrentFinalTargetIndex = 0;
    /// -1 while the final target is fresh.
    int CurrentFinalTargetRemainingParts = -1;
    bool IsTutorWeaponChoseSlot = false;
    std::optional<std::string> LastRandomItem;
    std::vector<std::string> ExceptionInRandomItemId;
    bool IsFirstEnter = true;
    bool IsFirstShowFortuneWheel = true;
    int CurrentSpinsCount = 0;
    int CurrentSkinCount = 3;
    std::optional<std::string> CurrentWeaponOnFortuneWheel;
    std::optional<std::string> CurrentSkinOnFortuneWheel;
    std::string FortuneWheelNotificationId;
    engine::DateTime LastGameTime = engine::DateTime::MinValue();
    engine::TimeSpan LastCurrentTime = engine::TimeSpan::Zero();
    std::vector<std::string> ShopItemsOrderWeaponSets;
    std::vector<std::string> ShopItemsOrderPersonSkins;
    int BonusLevelIndex = 0;
    /// -1 while no bonus level is played.
    int BonusCurrentLevelIndex = -1;

    static void Describe(engine::JsonMembers<GameData>& m);
};

} // namespace framework
