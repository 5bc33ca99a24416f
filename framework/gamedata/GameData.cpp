/*
 * Ties each saved field of GameData to its member name in the JSON text, in one list that has to
 * stay in step with the class.
 */
#include "framework/gamedata/GameData.h"

namespace framework {

// The quoted names belong to the save format: changing one leaves values stored under the old name
// unmatched, while a C++ field can be renamed freely if its string stays. A new field needs an
// entry here besides its declaration. Its initializer is the value of a fresh object, so choose
// one that means "nothing saved yet", as -1 does for BonusCurrentLevelIndex.
void GameData::Describe(engine::JsonMembers<GameData>& m) {
    m.Field("BonusProgressGiftIndex", &GameData::BonusProgressGiftIndex)
        .Field("CurrentBonusProgressGiftId", &GameData::CurrentBonusProgressGiftId)
        .Field("PassedBonusProgressGiftIds", &GameData::PassedBonusProgressGiftIds)
        .Field("CurrentFinalTargetIndex", &GameData::CurrentFinalTargetIndex)
        .Field("CurrentFinalTargetRemainingParts", &GameData::CurrentFinalTargetRemainingParts)
        .Field("IsTutorWeaponChoseSlot", &GameData::IsTutorWeaponChoseSlot)
        .Field("LastRandomItem", &GameData::LastRandomItem)
        .Field("ExceptionInRandomItemId", &GameData::ExceptionInRandomItemId)
        .Field("IsFirstEnter", &GameData::IsFirstEnter)
        .Field("IsFirstShowFortuneWheel", &GameData::IsFirstShowFortuneWheel)
        .Field("CurrentSpinsCount", &GameData::CurrentSpinsCount)
        .Field("CurrentSkinCount", &GameData::CurrentSkinCount)
        .Field("CurrentWeaponOnFortuneWheel", &GameData::CurrentWeaponOnFortuneWheel)
        .Field("CurrentSkinOnFortuneWheel", &GameData::CurrentSkinOnFortuneWheel)
        .Field("FortuneWheelNotificationId", &GameData::FortuneWheelNotificationId)
        .Field("LastGameTime", &GameData::LastGameTime)
        .Field("LastCurrentTime", &GameData::LastCurrentTime)
        .Field("ShopItemsOrderWeaponSets", &GameData::ShopItemsOrderWeaponSets)
        .Field("ShopItemsOrderPersonSkins", &GameData::ShopItemsOrderPersonSkins)
        .Field("BonusLevelIndex", &GameData::BonusLevelIndex)
        .Field("BonusCurrentLevelIndex", &GameData::BonusCurrentLevelIndex);
}

} // namespace framework
