#pragma once

#include "engine/assets/AssetReference.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/tween/Ease.h"
#include "framework/remote/RemoteConfig.h"
#include "ui/objects/SettingUITargetReference.h"
#include "ui/widgets/AnnouncerName.h"

#include <string>
#include <vector>

namespace game {

/// The final's tuning: when it plays, the throw-power bands that the power bar shows and the throw
/// breaks parts by, the impact's slow motion, the money, the target models in the order they are
/// broken, and the announcers.
class FinalTargetsConfig : public framework::RemoteConfig, public ui::IAnnouncerConfig {
public:
    using AnnouncerName = ui::AnnouncerName;
    using Announcer = ui::AnnouncerItem;
    using SettingUITargetReference = ui::SettingUITargetReference;

    /// One band of throw power (MinPowerRatio..MaxPowerRatio): the parts it breaks, its sector on the
    /// bar, the flight, and what the announcer says.
    struct ThrowPowerItem {
        float MaxPowerRatio = 0.0f;
        int DestroyPartsCount = 0;
        engine::Color BarSectorColor = engine::Color::White;
        float FlyDuration = 1.0f;
        float FlyMaxOffsetY = 1.0f;
        engine::AnimationCurve FlyOffsetCurve;
        engine::AssetReference FlyFX;
        std::string AnnouncerKey;
        engine::Color AnnouncerColor = engine::Color::White;
        /// Filled by sorting: the maximum of the band below, 0 for the lowest.
        float MinPowerRatio = 0.0f;

        std::string ToString() const;
    };

    void Read(const nlohmann::json& fields, engine::AssetReadContext& context) override;

    int MinLevel() const { return m_minLevel; }
    float HideAimBarDelay() const { return m_hideAimBarDelay; }
    float DestroySlowMo() const { return m_destroySlowMo; }
    float DestroySlowMoSmoothDurationIn() const { return m_destroySlowMoSmoothDurationIn; }
    float DestroySlowMoSmoothDurationOut() const { return m_destroySlowMoSmoothDurationOut; }
    float DestroySlowMoDuration() const { return m_destroySlowMoDuration; }
    const engine::AnimationCurve& DestroySlowMoEaseCurve() const { return m_destroySlowMoEaseCurve; }
    float FinalFinishDelay() const { return m_finalFinishDelay; }
    int SoftMoneyMultiplier() const { return m_softMoneyMultiplier; }
    const std::vector<engine::AssetReference>& TargetsAssetReferences() const {
        return m_targetsAssetReferences;
    }
    const SettingUITargetReference& UITargetReference() const { return m_settingUITargetReference; }
    float DurationHighLighting() const { return m_durationHighLighting; }
    engine::Ease EaseHighLighting() const { return m_easeHighLighting; }

    /// The parts the last throw broke; 0 from the start of a throw until its impact.
    int DestroyableFinalTargetParts() const { return m_destroyableFinalTargetParts; }
    void SetDestroyableFinalTargetParts(int count) { m_destroyableFinalTargetParts = count; }

    /// The band the ratio (clamped to [0, 1]) falls in, a ratio on a shared border taking the lower band;
    /// null (logged) when no band holds it.
    const ThrowPowerItem* GetThrowPowerItem(float powerRatio);
    /// The bands by MaxPowerRatio, each from the maximum of the one below; built once while non-empty.
    const std::vector<ThrowPowerItem>& SortedThrowPowerItems();
    /// The announcer at the name's value, or null.
    const Announcer* GetAnnouncer(AnnouncerName announcerName) const override;
    const std::vector<Announcer>& AnnouncerProgresses();

    int m_minLevel = 1;
    float m_hideAimBarDelay = 1.5f;
    std::vector<ThrowPowerItem> m_throwPowerItems;
    float m_destroySlowMo = 0.25f;
    float m_destroySlowMoSmoothDurationIn = 1.0f;
    float m_destroySlowMoSmoothDurationOut = 1.0f;
    float m_destroySlowMoDuration = 1.0f;
    engine::AnimationCurve m_destroySlowMoEaseCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float m_finalFinishDelay = 2.0f;
    int m_softMoneyMultiplier = 2;
    std::vector<engine::AssetReference> m_targetsAssetReferences;
    SettingUITargetReference m_settingUITargetReference;
    float m_durationHighLighting = 2.0f;
    engine::Ease m_easeHighLighting = engine::Ease::Linear;
    std::vector<Announcer> m_announcerProgress;

private:
    std::vector<ThrowPowerItem> m_sortedThrowPowerItems;
    std::vector<Announcer> m_announcerProgresses;
    int m_destroyableFinalTargetParts = 0;
};

} // namespace game
