#pragma once

#include "engine/core/Handle.h"
#include "engine/di/IInjectable.h"
#include "ui/widgets/AnnouncerName.h"
#include "ui/widgets/AnnouncerWidget.h"

#include <memory>

namespace engine {
class Localization;
class ParticleSystem;
} // namespace engine

namespace ui {

/// The final stage's announcer: picks its text and colour from the announcer configuration, with confetti
/// for a completed target.
class CustomAnnouncerWidget : public UiAnimatedWidget, public engine::IInjectable {
public:
    void InjectDependencies(engine::DiContainer& container) override;
    void ShowWidget(std::shared_ptr<UIPanelData> data, bool immediate) override;
    void HideWidget(bool immediate) override;
    void ShowAnnouncerText(AnnouncerName announcerName);

    /// The text for an announcer key: the two built-in keys, else the current language's translation.
    std::string AnnouncerText(const std::string& announcerKey) const;

    engine::Handle<AnnouncerWidget> m_announcerWidget;
    engine::Handle<engine::ParticleSystem> m_confettiParticleSystem;

private:
    std::shared_ptr<IAnnouncerConfig> m_finalTargetsConfig;
    std::shared_ptr<engine::Localization> m_localization;
};

} // namespace ui
