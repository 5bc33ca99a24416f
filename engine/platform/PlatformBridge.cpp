/*
 * Carries calls out to the platform side and text messages back in. Call runs at once on the
 * caller's thread, while SendMessage only queues, and DeliverMessages later hands the queue to the
 * registered handlers. The mutex guards the queue alone, so receivers must be added, removed and
 * served on the same thread.
 */
#include "engine/platform/PlatformBridge.h"

#include "engine/log/Log.h"

namespace engine {

BridgeResult PlatformBridge::Call(const std::string& className, const std::string& method,
                                  const std::vector<BridgeArgument>& arguments) {
    if (!m_side) {
        ReportOnce("PlatformBridge: no platform side; " + className + "." + method + " not called");
        return {};
    }
    std::optional<BridgeResult> result = m_side->CallStatic(className, method, arguments);
    // An empty optional means the method was not found, whereas a void method that ran gives a
    // result holding monostate.
    if (!result) {
        ReportOnce("PlatformBridge: no method " + className + "." + method);
        return {};
    }
    return *std::move(result);
}

void PlatformBridge::SendMessage(std::string objectName, std::string method, std::string text) {
    std::lock_guard lock(m_queueMutex);
    m_queue.push_back({std::move(objectName), std::move(method), std::move(text)});
}

void PlatformBridge::AddReceiver(const std::string& objectName, const std::string& method,
                                 MessageHandler handler) {
    m_receivers[objectName][method] = std::move(handler);
}

void PlatformBridge::RemoveReceiver(const std::string& objectName) {
    m_receivers.erase(objectName);
}

void PlatformBridge::DeliverMessages() {
    std::vector<Message> messages;
    {
        std::lock_guard lock(m_queueMutex);
        // Swapping empties the queue under a short lock. Handlers then run unlocked, so they can
        // call SendMessage without deadlocking, and what they send waits for the next delivery.
        messages.swap(m_queue);
    }
    for (const Message& message : messages) {
        // Looked up for each message, so a receiver removed by an earlier handler in this batch is
        // no longer called.
        const MessageHandler* handler = FindHandler(message.objectName, message.method);
        if (handler == nullptr) {
            Log::Warning("PlatformBridge: no receiver " + message.objectName + "." + message.method);
            continue;
        }
        // A copy: the handler may remove its own receiver.
        const MessageHandler call = *handler;
        call(message.text);
    }
}

const PlatformBridge::MessageHandler* PlatformBridge::FindHandler(const std::string& objectName,
                                                                  const std::string& method) const {
    const auto receiver = m_receivers.find(objectName);
    if (receiver == m_receivers.end()) {
        return nullptr;
    }
    const auto handler = receiver->second.find(method);
    return handler != receiver->second.end() ? &handler->second : nullptr;
}

void PlatformBridge::ReportOnce(const std::string& message) {
    // The insert succeeds only for text not seen before, so a call repeated every frame logs one
    // warning.
    if (m_reported.insert(message).second) {
        Log::Warning(message);
    }
}

// CallStatic comes here when the result holds neither the requested type nor monostate.
void PlatformBridge::ReportWrongResult(const std::string& className, const std::string& method) {
    ReportOnce("PlatformBridge: " + className + "." + method + " returned an unexpected type");
}

} // namespace engine
