/*
 * Shows the player's level as a caption, reading it through an injected IPlayerLevel.
 */
#pragma once

#include "engine/core/Handle.h"
#include "engine/di/IInjectable.h"
#include "engine/ui/Text.h"
#include "ui/widgets/UiAnimatedWidget.h"

#include <memory>

namespace ui {

class IPlayerLevel;

/// The "level N" caption; it shows itself when created.
class LevelWidget : public UiAnimatedWidget, public engine::IInjectable {
public:
    void InjectDependencies(engine::DiContainer& container) override;
    void ShowWidget(std::shared_ptr<UIPanelData> data, bool immediate) override;

    engine::Handle<engine::Text> m_levelText;

protected:
    // Passes no panel data, since the caption comes from m_user, which has to be injected before
    // this runs.
    void Awake() override { ShowWidget(nullptr, false); }

private:
    std::shared_ptr<IPlayerLevel> m_user;
};

} // namespace ui
