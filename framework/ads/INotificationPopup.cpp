/*
 * Turns a notification into one info line in the log, made of the panel id and the message.
 */
#include "framework/ads/INotificationPopup.h"

#include "engine/log/Log.h"

namespace framework {

void LogNotificationPopup::ShowNotification(const std::string& panelId, const std::string& message) {
    engine::Log::Info("Notification popup " + panelId + ": " + message);
}

} // namespace framework
