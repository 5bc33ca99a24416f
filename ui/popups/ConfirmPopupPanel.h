#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "ui/popups/PopupButton.h"
#include "ui/popups/PopupPanelData.h"
#include "ui/popups/UIMessageBoard.h"

namespace ui {

/// A message with one button that runs its action and closes the popup.
class ConfirmPopupPanel : public UIMessageBoard<ConfirmPopupPanelData> {
public:
    void Initialize(std::shared_ptr<UIPanelData> data) override;
    void UpdatePanel(std::shared_ptr<UIPanelData> data) override;
    void OnClick();

    engine::Handle<engine::Text> m_message;
    engine::Handle<engine::Text> m_buttonName;
    /// The button whose click runs OnClick.
    engine::Handle<engine::Button> m_button;

protected:
    void Awake() override;
    void OnDestroy() override { m_click.Unbind(); }

private:
    void Refresh();

    std::string m_buttonDefaultName;
    PopupButton m_click;
};

} // namespace ui
