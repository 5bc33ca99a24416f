/*
 * Loads the tuning of the final and answers two lookups: the band for a throw's power, and the
 * announcer for a name. Read fills the raw lists and clears the two derived caches, which are
 * rebuilt on the next request. GetThrowPowerItem goes through SortedThrowPowerItems, where each
 * band's lower bound comes from its neighbour. Pointers and references handed out lead into these
 * lists, so they must not be kept across another Read.
 */
#include "game/combat/final/FinalTargetsConfig.h"

#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/math/Scalar.h"
#include "engine/scene/ConfigFieldRead.h"
#include "engine/scene/FieldRegistration.h"
#include "framework/remote/NumberText.h"

#include <algorithm>
#include <charconv>

namespace game {
namespace {

using ThrowPowerItem = FinalTargetsConfig::ThrowPowerItem;

const auto kType = engine::TypeRegistration<FinalTargetsConfig>("FinalTargetsConfig")
                       .FullName("Configs.FinalTargetsConfig")
                       .Base<framework::RemoteConfig>()
                       .Interface<ui::IAnnouncerConfig>();

// MinPowerRatio is left out because it isn't configured: SortedThrowPowerItems derives it from the
// band before.
const auto kBandFields = engine::FieldRegistration<ThrowPowerItem>("ThrowPowerItem")
                             .Field("MaxPowerRatio", &ThrowPowerItem::MaxPowerRatio)
                             .Field("DestroyPartsCount", &ThrowPowerItem::DestroyPartsCount)
                             .Field("BarSectorColor", &ThrowPowerItem::BarSectorColor)
                             .Field("FlyDuration", &ThrowPowerItem::FlyDuration)
                             .Field("FlyMaxOffsetY", &ThrowPowerItem::FlyMaxOffsetY)
                             .Field("FlyOffsetCurve", &ThrowPowerItem::FlyOffsetCurve)
                             .Field("FlyFX", &ThrowPowerItem::FlyFX)
                             .Field("AnnouncerKey", &ThrowPowerItem::AnnouncerKey)
                             .Field("AnnouncerColor", &ThrowPowerItem::AnnouncerColor);

const auto kAnnouncerFields = engine::FieldRegistration<ui::AnnouncerItem>("Announcer")
                                  .Field("AnnouncerKey", &ui::AnnouncerItem::AnnouncerKey)
                                  .Field("AnnouncerColor", &ui::AnnouncerItem::AnnouncerColor);

/// The shortest decimal of a float ("0.3").
std::string Decimal(float value) {
    // Widening 0.3f straight to double would print 0.30000001192092896, so the value is first
    // turned into the double with the float's shortest text.
    return nlohmann::json(framework::NumberText::ShortestDouble(value)).dump();
}

} // namespace

std::string ThrowPowerItem::ToString() const {
    const std::string hex = BarSectorColor.ToHexRGBA();
    std::string value = "RGBA(";
    for (const float channel : {BarSectorColor.r, BarSectorColor.g, BarSectorColor.b, BarSectorColor.a}) {
        char digits[32];
        const auto end =
            std::to_chars(digits, digits + sizeof(digits), channel, std::chars_format::fixed, 3).ptr;
        // "RGBA(" is 5 characters long, so the separator is skipped for the first channel alone.
        // Channels 1, 0.5, 0, 1 give "RGBA(1.000, 0.500, 0.000, 1.000".
        value += (value.size() > 5 ? ", " : "") + std::string(digits, end);
    }
    value += ")";
    return "[ThrowPowerItem PowerRatio=[" + Decimal(MinPowerRatio) + ", " + Decimal(MaxPowerRatio) +
           "] DestroyPartsCount=" + std::to_string(DestroyPartsCount) + " BarSectorColor=<color=#" + hex +
           ">" + value + "</color>]";
}

void FinalTargetsConfig::Read(const nlohmann::json& fields, engine::AssetReadContext& context) {
    context.ReadField(fields, "m_minLevel", m_minLevel);
    context.ReadField(fields, "m_hideAimBarDelay", m_hideAimBarDelay);
    engine::ReadConfigField(fields, "m_throwPowerItems", m_throwPowerItems, context);
    context.ReadField(fields, "m_destroySlowMo", m_destroySlowMo);
    context.ReadField(fields, "m_destroySlowMoSmoothDurationIn", m_destroySlowMoSmoothDurationIn);
    context.ReadField(fields, "m_destroySlowMoSmoothDurationOut", m_destroySlowMoSmoothDurationOut);
    context.ReadField(fields, "m_destroySlowMoDuration", m_destroySlowMoDuration);
    engine::ReadConfigField(fields, "m_destroySlowMoEaseCurve", m_destroySlowMoEaseCurve, context);
    context.ReadField(fields, "m_finalFinishDelay", m_finalFinishDelay);
    context.ReadField(fields, "m_softMoneyMultiplier", m_softMoneyMultiplier);
    context.ReadField(fields, "m_targetsAssetReferences", m_targetsAssetReferences);
    engine::ReadConfigField(fields, "m_settingUITargetReference", m_settingUITargetReference, context);
    context.ReadField(fields, "m_durationHighLighting", m_durationHighLighting);
    engine::ReadConfigField(fields, "m_easeHighLighting", m_easeHighLighting, context);
    engine::ReadConfigField(fields, "m_announcerProgress", m_announcerProgress, context);
    // Both caches are filled only while empty, so without this clearing a second Read would leave
    // the old bands and announcers in use.
    m_sortedThrowPowerItems.clear();
    m_announcerProgresses.clear();
}

const std::vector<ThrowPowerItem>& FinalTargetsConfig::SortedThrowPowerItems() {
    if (m_sortedThrowPowerItems.empty()) {
        // Sorting a copy leaves the configured order of m_throwPowerItems as it was read.
        m_sortedThrowPowerItems = m_throwPowerItems;
        // The stable sort keeps bands with equal upper bounds in their configured order. The later
        // one then gets a lower bound equal to its upper bound, and the earlier one is found
        // first.
        std::stable_sort(m_sortedThrowPowerItems.begin(), m_sortedThrowPowerItems.end(),
                         [](const ThrowPowerItem& a, const ThrowPowerItem& b) {
                             return a.MaxPowerRatio < b.MaxPowerRatio;
                         });
        // Upper bounds 1.0, 0.3 and 0.7 sort to 0.3, 0.7 and 1.0, giving the second band 0.3 to
        // 0.7 and the third 0.7 to 1.0. The loop starts at 1 because the first band has no
        // neighbour below and keeps its own minimum.
        for (std::size_t i = 1; i < m_sortedThrowPowerItems.size(); ++i) {
            m_sortedThrowPowerItems[i].MinPowerRatio = m_sortedThrowPowerItems[i - 1].MaxPowerRatio;
        }
    }
    return m_sortedThrowPowerItems;
}

const ThrowPowerItem* FinalTargetsConfig::GetThrowPowerItem(float powerRatio) {
    // Power outside the bar is pulled to its ends, so 1.2 is looked up as 1.
    const float ratio = engine::Clamp01(powerRatio);
    for (const ThrowPowerItem& band : SortedThrowPowerItems()) {
        // Both ends are inclusive with a small tolerance, so rounding can't drop a ratio between
        // two bands. A ratio of 0.3 on a shared border fits both neighbours, and the lower band
        // wins because the search runs upwards.
        const bool aboveMin = band.MinPowerRatio < ratio || engine::Approximately(band.MinPowerRatio, ratio);
        const bool belowMax = ratio < band.MaxPowerRatio || engine::Approximately(ratio, band.MaxPowerRatio);
        if (aboveMin && belowMax) {
            return &band;
        }
    }
    // Reached when there are no bands or the ratio lies outside them, for example 0.95 when the
    // highest bound is 0.9. The message shows the power as passed in, before clamping, and callers
    // must handle the null.
    engine::Log::Error("ERROR: FinalTargetsConfig: GetThrowPowerItem(powerRatio=" + Decimal(powerRatio) +
                       "): ThrowPowerItem does not found!");
    return nullptr;
}

const FinalTargetsConfig::Announcer* FinalTargetsConfig::GetAnnouncer(AnnouncerName announcerName) const {
    // The name's numeric value is the position in the configured list, so the list order has to
    // follow the enum; AnnouncerKey isn't consulted. A negative value would turn into a huge index
    // and give null, like a list that is too short.
    const auto index = static_cast<std::size_t>(announcerName);
    return index < m_announcerProgress.size() ? &m_announcerProgress[index] : nullptr;
}

const std::vector<FinalTargetsConfig::Announcer>& FinalTargetsConfig::AnnouncerProgresses() {
    // The copy is made on first use and then reused, so repeated calls return the same list until
    // the next Read.
    if (m_announcerProgresses.empty()) {
        m_announcerProgresses = m_announcerProgress;
    }
    return m_announcerProgresses;
}

} // namespace game
