#pragma once

#include <string>

namespace framework {

/// Shows a short message to the player in a notification popup. The UI framework implements and binds
/// it; without a binding the message goes to the log.
class INotificationPopup {
public:
    virtual ~INotificationPopup() = default;
    /// panelId is the 32-hex asset id of the popup's template.
    virtual void ShowNotification(const std::string& panelId, const std::string& message) = 0;
};

/// The stand-in until a UI binds a popup: writes the message to the log.
class LogNotificationPopup : public INotificationPopup {
public:
    void ShowNotification(const std::string& panelId, const std::string& message) override;
};

} // namespace framework
