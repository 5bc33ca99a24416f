#pragma once

#include "engine/json/JsonMembers.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/TimeSpan.h"
#include "framework/profile/IItem.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace framework {

/// The saved object of the player profile: items, progress through the levels, attempts, the timed
/// bonus and the two offer rules of the in-level panel.
class UserModel {
public:
    /// A running bonus: the extra percentage and its end as UTC ticks.
    struct BonusTime {
        float AddPercentes = 0;
        std::int64_t EndTime = 0;

        static void Describe(engine::JsonMembers<BonusTime>& m) {
            m.Field("AddPercentes", &BonusTime::AddPercentes).Field("EndTime", &BonusTime::EndTime);
        }
    };

    /// Store integers of the offer rules.
    static constexpr const char* CanPowerPopKey = "CanPowerPop";
    static constexpr const char* CanGetWeaponKey = "CanGetWeapon";

    UserModel() = default;
    ~UserModel() { m_activeBonusWaiter.Dispose(); }
    UserModel(const UserModel&) = delete;
    UserModel& operator=(const UserModel&) = delete;

    engine::ReactiveProperty<bool> IsBonusTimeActive{false};
    int CurrentLevelNumber = 1;
    engine::ReactiveProperty<int> CurrentLevelIndex{0};
    engine::ReactiveProperty<int> CurrentSubLevel{0};
    int AttemptsLevel = -1;
    int AttemptsCount = 0;
    std::optional<std::string> Id;
    float PlayTime = 0;
    bool FirstBonusTimeReceived = false;
    bool SoundEnabled = true;
    bool VibrationEnabled = true;

    std::vector<std::shared_ptr<IItem>>& Items() { return m_items; }
    const std::vector<std::shared_ptr<IItem>>& Items() const { return m_items; }
    std::vector<std::shared_ptr<IItem>>& EquippedItems() { return m_equippedItems; }
    const std::vector<std::shared_ptr<IItem>>& EquippedItems() const { return m_equippedItems; }
    int FailsCount() const { return m_failsCount; }
    const BonusTime& CurrentTimeBonus() const { return m_currentTimeBonus; }

    /// Where the offer rules are kept; without one they read as unset and are not written.
    void SetStore(std::shared_ptr<engine::KeyValueStore> store) { m_store = std::move(store); }
    bool isCanGetPowerPop() const { return StoreFlag(CanPowerPopKey); }
    bool isCanGetWeapon() const { return StoreFlag(CanGetWeaponKey); }
    void SetPowerPopState(bool value) { SetStoreFlag(CanPowerPopKey, value); }
    void SetWeaponState(bool value) { SetStoreFlag(CanGetWeaponKey, value); }
    /// From level 3 on, odd levels, first sub-level, until the offer was taken or passed.
    bool CanGetPowerPop() const;
    /// More than 30 items that cannot be equipped.
    bool GetWeaponUnlocked() const;
    /// From level 3 on, every third level, first sub-level, until taken or passed.
    bool CanShowWeapon() const;

    /// Starts a bonus of the multiplier (150 gives +50 %) for the duration from now.
    void SetBonusTime(float multiplierPercents, float durationSeconds);
    bool GetIsBonusTimeActive() const;
    engine::TimeSpan GetBonusTimeLeft() const;
    float GetBonusTime(float gameTime) const;
    float GetTotalBonusTime(float gameTime) const;
    float GetBonusMultiplier() const;
    /// Refreshes the bonus state and starts its refresh timer while it runs.
    void AfterLoad();

    static void Describe(engine::JsonMembers<UserModel>& m);

private:
    bool StoreFlag(const char* key) const;
    void SetStoreFlag(const char* key, bool value);
    void RefreshBonusState();
    void StartBonusWaiter();

    std::vector<std::shared_ptr<IItem>> m_items;
    std::vector<std::shared_ptr<IItem>> m_equippedItems;
    int m_failsCount = 0;
    BonusTime m_currentTimeBonus;
    /// The running 1 s refresh of the bonus state; never saved.
    engine::Disposable m_activeBonusWaiter;
    std::shared_ptr<engine::KeyValueStore> m_store;
};

} // namespace framework
