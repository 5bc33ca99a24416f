/*
 * Announces moments of the final stage through a nested AnnouncerWidget. ShowAnnouncerText looks
 * up the entry for a name in the injected configuration, turns its key into text and shows the
 * nested widget with that text and the entry's colour. Showing this widget only prepares the
 * stage; the nested text appears when an announcement is asked for.
 */
#include "ui/widgets/CustomAnnouncerWidget.h"

#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/l10n/Localization.h"
#include "engine/log/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/FieldRegistration.h"

#include <algorithm>
#include <cctype>

namespace ui {

namespace {
const auto kConfigType = engine::TypeRegistration<IAnnouncerConfig>("IAnnouncerConfig").AsInterface();
const auto kType = engine::TypeRegistration<CustomAnnouncerWidget>("CustomAnnouncerWidget")
                       .Base<UiAnimatedWidget>()
                       .Interface<engine::IInjectable>();
const auto kFields = engine::FieldRegistration<CustomAnnouncerWidget>("CustomAnnouncerWidget")
                         .Field("m_announcerWidget", &CustomAnnouncerWidget::m_announcerWidget)
                         .Field("m_confettiParticleSystem", &CustomAnnouncerWidget::m_confettiParticleSystem);

// True for an empty string as well, since all_of holds over an empty range. The unsigned char
// parameter matters: isspace is undefined for negative values other than EOF, which bytes of
// non-ASCII text can be as plain char.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}
} // namespace

void CustomAnnouncerWidget::InjectDependencies(engine::DiContainer& container) {
    m_finalTargetsConfig = container.TryResolve<IAnnouncerConfig>();
    m_localization = container.TryResolve<engine::Localization>();
}

void CustomAnnouncerWidget::ShowWidget(std::shared_ptr<UIPanelData> data, bool immediate) {
    UiAnimatedWidget::ShowWidget(std::move(data), immediate);
    if (AnnouncerWidget* announcer = m_announcerWidget.Get()) {
        // Hidden at once, without animation, so no earlier announcement is visible when the stage
        // appears.
        announcer->HideWidget(true);
    }
}

void CustomAnnouncerWidget::HideWidget(bool immediate) {
    UiAnimatedWidget::HideWidget(immediate);
    if (AnnouncerWidget* announcer = m_announcerWidget.Get()) {
        announcer->HideWidget(immediate);
    }
}

std::string CustomAnnouncerWidget::AnnouncerText(const std::string& announcerKey) const {
    // The two built-in keys match exactly, including case and the space in "Double damage", and
    // give the same text whatever the current language. Other keys give an empty text when there
    // is no localization or no translation.
    if (announcerKey == "Completed") {
        return "完成";
    }
    if (announcerKey == "Double damage") {
        return "双倍伤害";
    }
    return m_localization ? m_localization->GetOr(announcerKey, "") : std::string();
}

void CustomAnnouncerWidget::ShowAnnouncerText(AnnouncerName announcerName) {
    // Confetti comes before the lookup, so a completed target gets it even when its entry is
    // missing or blank.
    if (announcerName == AnnouncerName::Completed) {
        if (engine::ParticleSystem* confetti = m_confettiParticleSystem.Get()) {
            confetti->Play();
        }
    }
    const AnnouncerItem* item =
        m_finalTargetsConfig ? m_finalTargetsConfig->GetAnnouncer(announcerName) : nullptr;
    if (item == nullptr) {
        engine::Log::Error(Describe("CustomAnnouncerWidget") +
                           ": ShowAnnouncerText: no announcer entry for " +
                           std::to_string(static_cast<int>(announcerName)));
        return;
    }
    // A blank key is a silent entry: no text and no error, unlike a missing entry.
    if (IsBlank(item->AnnouncerKey)) {
        return;
    }
    if (AnnouncerWidget* announcer = m_announcerWidget.Get()) {
        announcer->ShowWidget(
            std::make_shared<AnnouncerWidgetData>(AnnouncerText(item->AnnouncerKey), item->AnnouncerColor),
            false);
    }
}

} // namespace ui
