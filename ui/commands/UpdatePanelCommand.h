#pragma once

#include "engine/di/PlaceholderFactory.h"
#include "ui/commands/PanelCommand.h"
#include "ui/panels/UIPanelData.h"

namespace ui {

/// Hands a shown panel new data.
class UpdatePanelCommand : public PanelCommand {
public:
    class Factory
        : public engine::PlaceholderFactory<UpdatePanelCommand, UIPanel*, std::shared_ptr<UIPanelData>> {};

    UpdatePanelCommand(UIPanel* uiPanel, std::shared_ptr<UIPanelData> uiPanelData);

protected:
    void Start() override;

private:
    std::shared_ptr<UIPanelData> m_uiPanelData;
};

} // namespace ui
