/*
 * Fills the gameplay settings from an asset's JSON and names the few that can also be set
 * remotely. Read takes the fields one by one, with ReadEnum guarding those stored as numbers.
 * RemoteFields ties remote keys to the same members, so both sources end up in one set of values.
 * WeaponSetSlotsCount is worked out from one of those members when asked.
 */
#include "game/loop/GameConfig.h"

#include "engine/assets/AssetReadContext.h"
#include "engine/core/TypeRegistry.h"
#include "framework/remote/RemoteEnumField.h"

namespace game {
namespace {

const auto kType = engine::TypeRegistration<GameConfig>("GameConfig")
                       .FullName("Configs.GameConfig")
                       .Base<framework::RemoteConfig>();

/// Enums and eases are written as their int values; a value outside the enum is a field error.
template <typename E>
void ReadEnum(const nlohmann::json& fields, engine::AssetReadContext& context, const char* name, E& value,
              int count) {
    // The number goes into a separate int, so the caller's enum is changed only after the range
    // check.
    int number = static_cast<int>(value);
    if (!context.ReadField(fields, name, number)) {
        return;
    }
    // The range is checked before the cast. With a count of 2, the values 0 and 1 pass, while 2 is
    // reported as "must be an int from 0 to 1" and the old value stays.
    if (number < 0 || number >= count) {
        context.FieldError(name, "must be an int from 0 to " + std::to_string(count - 1));
        return;
    }
    value = static_cast<E>(number);
}

// This holds as long as Flash is the last ease and the values run from 0 without gaps; an ease
// added after Flash would be refused.
constexpr int kEaseCount = static_cast<int>(engine::Ease::Flash) + 1;

} // namespace

int GameConfig::WeaponSetSlotsCount() {
    // Version_A gives 1 slot and any other choice 2. The result overwrites the member, so a count
    // read from the asset lasts only until the first call. Computing it on each call lets a later
    // change of m_wayChoosingWeapons take effect.
    m_weaponSetSlotsCount = m_wayChoosingWeapons == EWayChoosingWeapons::Version_A ? 1 : 2;
    return m_weaponSetSlotsCount;
}

void GameConfig::Read(const nlohmann::json& fields, engine::AssetReadContext& context) {
    // Read into a vector first, so the number of entries can be checked before the pair is
    // touched.
    std::vector<float> force;
    if (context.ReadField(fields, "m_personDestroyForce", force)) {
        // A list of one or three numbers is a field error and leaves the earlier force in place.
        if (force.size() == 2) {
            m_personDestroyForce = {force[0], force[1]};
        } else {
            context.FieldError("m_personDestroyForce", "must be two numbers");
        }
    }
    // The results of these reads are not checked, so a field that cannot be read does not stop the
    // ones after it.
    context.ReadField(fields, "m_enemySetPoseDuration", m_enemySetPoseDuration);
    context.ReadField(fields, "m_runIKWeightOutDuration", m_runIKWeightOutDuration);
    context.ReadField(fields, "m_runIKWeightInDuration", m_runIKWeightInDuration);
    ReadEnum(fields, context, "m_runIKWeightOutEase", m_runIKWeightOutEase, kEaseCount);
    ReadEnum(fields, context, "m_runIKWeightInEase", m_runIKWeightInEase, kEaseCount);
    context.ReadField(fields, "m_runAnimMinDistance", m_runAnimMinDistance);
    context.ReadField(fields, "m_finishCameraDelay", m_finishCameraDelay);
    context.ReadField(fields, "m_finishDanceDuration", m_finishDanceDuration);
    context.ReadField(fields, "m_finishIKWeightOutDuration", m_finishIKWeightOutDuration);
    ReadEnum(fields, context, "m_finishIkWeightOutEase", m_finishIkWeightOutEase, kEaseCount);
    context.ReadField(fields, "m_finishWeaponCollisionCameraDuration", m_finishWeaponCollisionCameraDuration);
    context.ReadField(fields, "m_finishRotationAngle", m_finishRotationAngle);
    context.ReadField(fields, "m_finishRotationDuration", m_finishRotationDuration);
    ReadEnum(fields, context, "m_finishRotationEase", m_finishRotationEase, kEaseCount);
    context.ReadField(fields, "m_finishSlowMoTimeScale", m_finishSlowMoTimeScale);
    context.ReadField(fields, "m_slowMoInDuration", m_slowMoInDuration);
    context.ReadField(fields, "m_slowMoOutDuration", m_slowMoOutDuration);
    ReadEnum(fields, context, "m_slowMoInEase", m_slowMoInEase, kEaseCount);
    ReadEnum(fields, context, "m_slowMoOutEase", m_slowMoOutEase, kEaseCount);
    context.ReadField(fields, "m_transitionSublevelsDuration", m_transitionSublevelsDuration);
    // The count is written by hand and admits 0 and 1, the two numbers the remote names below map
    // to. A new member needs this count and the remote name list extended together.
    ReadEnum(fields, context, "m_weaponSelectLogic", m_weaponSelectLogic, 2);
    context.ReadField(fields, "m_isAdsReloadSegment", m_isAdsReloadSegment);
    ReadEnum(fields, context, "m_wayChoosingWeapons", m_wayChoosingWeapons, 2);
    context.ReadField(fields, "m_rvWeaponDestroyDamageObjects", m_rvWeaponDestroyDamageObjects);
    context.ReadField(fields, "m_debugConsoleEnabled", m_debugConsoleEnabled);
    context.ReadField(fields, "m_weaponSetSlotsCount", m_weaponSetSlotsCount);
    context.ReadField(fields, "m_numberCoinsForViewingAds", m_numberCoinsForViewingAds);
    context.ReadField(fields, "m_numberCoinsForCompletedLevel", m_numberCoinsForCompletedLevel);
    context.ReadField(fields, "m_delayShowButtonNoThanks", m_delayShowButtonNoThanks);
    ReadEnum(fields, context, "m_randomSelectingWeapons", m_randomSelectingWeapons, 2);
    context.ReadField(fields, "m_timeRandomSelectionItemRoulette", m_timeRandomSelectionItemRoulette);
    context.ReadField(fields, "m_rouletteReturnTime", m_rouletteReturnTime);
    ReadEnum(fields, context, "m_rouletteEase", m_rouletteEase, kEaseCount);
    context.ReadField(fields, "m_timeRandomSelectionItemOneWindow", m_timeRandomSelectionItemOneWindow);
    context.ReadField(fields, "m_timeShowAnnouncer", m_timeShowAnnouncer);
}

// Of the settings read above, these five have a remote key; the others are not offered here. Each
// Slot pairs a field with the member it belongs to.
std::vector<framework::RemoteFieldSlot> GameConfig::RemoteFields() {
    // Remote enum values are names, not numbers: "PreviewsAd" stands for 1 and "Version_B" for 0.
    // These numbers must agree with the ones the asset uses, or the same setting would mean
    // different things in the two sources.
    return {
        Slot(std::make_shared<framework::RemoteEnumField>(
                 "weapon_select_logic", framework::EnumMembers{{"FlagIsAd", 0}, {"PreviewsAd", 1}}),
             m_weaponSelectLogic),
        Slot(std::make_shared<framework::RemoteBoolField>("is_ads_reload_segment"), m_isAdsReloadSegment),
        Slot(std::make_shared<framework::RemoteEnumField>(
                 "way_choosing_weapons", framework::EnumMembers{{"Version_B", 0}, {"Version_A", 1}}),
             m_wayChoosingWeapons),
        Slot(std::make_shared<framework::RemoteBoolField>("rv_weapon_destroy_damage_objects"),
             m_rvWeaponDestroyDamageObjects),
        Slot(std::make_shared<framework::RemoteBoolField>("debug_console_enabled"), m_debugConsoleEnabled),
    };
}

} // namespace game
