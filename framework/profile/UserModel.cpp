/*
 * Holds what the profile saves and derives the timed bonus and both offers from it. The bonus is
 * kept as an end time and compared with the UTC clock, so it goes on expiring while the game is
 * closed. IsBonusTimeActive mirrors that comparison and is refreshed on load, when a bonus is set
 * and by a one-second timer. The offer flags are read from the key-value store, so SetStore must
 * come before they are used.
 */
#include "framework/profile/UserModel.h"

#include "engine/log/Log.h"
#include "engine/rx/Observable.h"
#include "engine/time/DateTime.h"

#include <algorithm>

namespace framework {
namespace {

constexpr int OfferFirstLevel = 3;
constexpr int WeaponUnlockedItems = 30;

} // namespace

void UserModel::Describe(engine::JsonMembers<UserModel>& m) {
    // The strings are the keys of the saved data: changing one detaches the values saved under it.
    // Computed entries come from getters, which offer no member to load into.
    m.Field("CurrentTimeBonus", &UserModel::m_currentTimeBonus)
        .Field("IsBonusTimeActive", &UserModel::IsBonusTimeActive)
        .Field("CurrentLevelNumber", &UserModel::CurrentLevelNumber)
        .Field("CurrentLevelIndex", &UserModel::CurrentLevelIndex)
        .Field("CurrentSubLevel", &UserModel::CurrentSubLevel)
        .Field("AttemptsLevel", &UserModel::AttemptsLevel)
        .Field("AttemptsCount", &UserModel::AttemptsCount)
        .Field("Id", &UserModel::Id)
        .Field("PlayTime", &UserModel::PlayTime)
        .Field("FirstBonusTimeReceived", &UserModel::FirstBonusTimeReceived)
        .Field("SoundEnabled", &UserModel::SoundEnabled)
        .Field("VibrationEnabled", &UserModel::VibrationEnabled)
        .Field("Items", &UserModel::m_items)
        .Field("EquippedItems", &UserModel::m_equippedItems)
        .Computed("FailsCount", &UserModel::FailsCount)
        .Computed("isCanGetPowerPop", &UserModel::isCanGetPowerPop)
        .Computed("isCanGetWeapon", &UserModel::isCanGetWeapon);
}

bool UserModel::StoreFlag(const char* key) const {
    // Any stored value other than 1 counts as unset.
    return m_store != nullptr && m_store->GetInt(key) == 1;
}

void UserModel::SetStoreFlag(const char* key, bool value) {
    if (m_store == nullptr) {
        engine::Log::Error(std::string("UserModel: SetStoreFlag: no store to keep '") + key + "' in");
        return;
    }
    m_store->SetInt(key, value ? 1 : 0);
}

bool UserModel::CanGetPowerPop() const {
    // A set flag ends the offer. Level 5 at sub-level 0 qualifies, level 6 does not.
    return CurrentLevelNumber >= OfferFirstLevel && !isCanGetPowerPop() && CurrentLevelNumber % 2 == 1 &&
           CurrentSubLevel.Value() == 0;
}

bool UserModel::GetWeaponUnlocked() const {
    const auto notEquipable = std::count_if(m_items.begin(), m_items.end(), [](const auto& item) {
        return item != nullptr && !item->IsEquipable();
    });
    // 30 such items are not enough; the 31st unlocks.
    return notEquipable > WeaponUnlockedItems;
}

bool UserModel::CanShowWeapon() const {
    // Levels 3, 6, 9 and so on; at 3 and 9 the conditions of CanGetPowerPop can hold too.
    return !GetWeaponUnlocked() && CurrentLevelNumber >= OfferFirstLevel && !isCanGetWeapon() &&
           CurrentLevelNumber % 3 == 0 && CurrentSubLevel.Value() == 0;
}

void UserModel::SetBonusTime(float multiplierPercents, float durationSeconds) {
    FirstBonusTimeReceived = true;
    m_currentTimeBonus.EndTime =
        (engine::DateTime::UtcNow() + engine::TimeSpan::FromSeconds(durationSeconds)).Ticks();
    m_currentTimeBonus.AddPercentes = multiplierPercents - 100.0f;
    // Must come first, since StartBonusWaiter reads the flag set here. A bonus that replaces a
    // running one keeps the timer already ticking.
    RefreshBonusState();
    StartBonusWaiter();
}

bool UserModel::GetIsBonusTimeActive() const {
    return m_currentTimeBonus.EndTime > engine::DateTime::UtcNow().Ticks();
}

engine::TimeSpan UserModel::GetBonusTimeLeft() const {
    if (!GetIsBonusTimeActive()) {
        return engine::TimeSpan::Zero();
    }
    return engine::TimeSpan(m_currentTimeBonus.EndTime - engine::DateTime::UtcNow().Ticks());
}

float UserModel::GetBonusTime(float gameTime) const {
    // With 50 extra percent, a gameTime of 200 yields 100, and GetTotalBonusTime 300.
    return GetIsBonusTimeActive() ? m_currentTimeBonus.AddPercentes * gameTime / 100.0f : 0.0f;
}

float UserModel::GetTotalBonusTime(float gameTime) const {
    return GetBonusTime(gameTime) + gameTime;
}

float UserModel::GetBonusMultiplier() const {
    // 50 extra percent gives 1.5; without a bonus the result is 0, not 1.
    return GetIsBonusTimeActive() ? m_currentTimeBonus.AddPercentes / 100.0f + 1.0f : 0.0f;
}

void UserModel::AfterLoad() {
    RefreshBonusState();
    StartBonusWaiter();
}

void UserModel::RefreshBonusState() {
    IsBonusTimeActive.SetValue(GetIsBonusTimeActive());
    // Once the bonus has ended its timer is stopped, and the fresh handle lets StartBonusWaiter
    // start another later.
    if (!IsBonusTimeActive.Value() && !m_activeBonusWaiter.IsDisposed()) {
        m_activeBonusWaiter.Dispose();
        m_activeBonusWaiter = engine::Disposable();
    }
}

void UserModel::StartBonusWaiter() {
    if (!IsBonusTimeActive.Value() || !m_activeBonusWaiter.IsDisposed()) {
        return;
    }
    // The model disposes the timer when it goes, so the callback never outlives it.
    m_activeBonusWaiter =
        engine::Observable::Interval(1.0f, engine::TimeKind::Unscaled).Subscribe([this](const std::int64_t&) {
            // The flag can therefore trail GetIsBonusTimeActive by about a second.
            RefreshBonusState();
        });
}

} // namespace framework
