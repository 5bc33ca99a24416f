#pragma once

#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/ui/Text.h"
#include "ui/popups/PopupPanelData.h"
#include "ui/popups/UIMessageBoard.h"

namespace ui {

/// A message that hides itself once its life time has passed in game time; an update starts the life time
/// again.
class NotificationPopupPanel : public UIMessageBoard<NotificationPopupPanelData> {
public:
    void Initialize(std::shared_ptr<UIPanelData> data) override;
    void UpdatePanel(std::shared_ptr<UIPanelData> data) override;
    void DeInitialize() override;

    /// What the label shows for a message: the shortage message reads in the player's language.
    static std::string DisplayedMessage(const std::string& message);

    engine::Handle<engine::Text> m_message;

private:
    void ShowMessage();
    engine::Routine LifeTimeRoutine();

    engine::RoutineHandle m_lifeTimeRoutine;
    float m_currentTime = 0.0f;
};

} // namespace ui
