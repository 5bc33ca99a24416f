#pragma once

#include "engine/core/Handle.h"
#include "engine/di/IInjectable.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"
#include "ui/widgets/UiAnimatedWidget.h"

#include <memory>
#include <string>

namespace engine {
class Platform;
}

namespace ui {

/// What an announcer shows.
struct AnnouncerWidgetData : UIPanelData {
    AnnouncerWidgetData(std::string message, engine::Color color)
        : Message(std::move(message)), Color(color) {}
    std::string Message;
    engine::Color Color;
};

/// A text that jumps onto the screen and shakes when it lands.
class AnnouncerWidget : public UiAnimatedWidgetOf<AnnouncerWidgetData>, public engine::IInjectable {
public:
    void InjectDependencies(engine::DiContainer& container) override;
    void ShowWidget(std::shared_ptr<UIPanelData> data, bool immediate) override;

    engine::Handle<engine::Text> m_text;

private:
    float ScreenHeight() const;

    std::shared_ptr<engine::Platform> m_platform;
};

} // namespace ui
