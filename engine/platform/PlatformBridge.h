#pragma once

#include "engine/core/FrameSystem.h"
#include "engine/platform/PlatformSide.h"

#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace engine {

/// Calls static methods of named platform classes, and carries the platform's later
/// answers, text messages to a named receiver's method, to the main thread.
class PlatformBridge final : public FrameSystem {
public:
    using MessageHandler = std::function<void(const std::string& text)>;

    PlatformBridge() = default;
    PlatformBridge(const PlatformBridge&) = delete;
    PlatformBridge& operator=(const PlatformBridge&) = delete;

    void SetPlatformSide(std::shared_ptr<PlatformSide> side) { m_side = std::move(side); }
    bool HasClass(const std::string& className) const { return m_side && m_side->HasClass(className); }

    /// Calls className.method; monostate (logged once per method) when there is no such method.
    BridgeResult Call(const std::string& className, const std::string& method,
                      const std::vector<BridgeArgument>& arguments);

    /// Typed form: R is void, bool, int or std::string; arguments are strings, ints, 64-bit
    /// ints, doubles, bools or string maps. A missing method or a result of another type
    /// answers R's default, logged.
    template <typename R = void, typename... Args>
    R CallStatic(const std::string& className, const std::string& method, Args&&... args) {
        static_assert(std::is_void_v<R> || std::is_same_v<R, bool> || std::is_same_v<R, int> ||
                          std::is_same_v<R, std::string>,
                      "platform methods return void, bool, int or std::string");
        const BridgeResult result = Call(className, method, {ToArgument(std::forward<Args>(args))...});
        if constexpr (!std::is_void_v<R>) {
            if (const R* value = std::get_if<R>(&result)) {
                return *value;
            }
            if (!std::holds_alternative<std::monostate>(result)) {
                ReportWrongResult(className, method);
            }
            return R{};
        }
    }

    /// Queues a message for receiver objectName's method; safe from any thread.
    void SendMessage(std::string objectName, std::string method, std::string text);
    /// Registers the handler of one method of a receiver; replaces an earlier one.
    void AddReceiver(const std::string& objectName, const std::string& method, MessageHandler handler);
    void RemoveReceiver(const std::string& objectName);

    /// Delivers queued messages in order; ones sent while delivering wait for the next poll.
    void Update(const Time&) override { DeliverMessages(); }
    void DeliverMessages();

private:
    struct Message {
        std::string objectName;
        std::string method;
        std::string text;
    };

    template <typename T>
    static BridgeArgument ToArgument(T&& value) {
        using Plain = std::remove_cvref_t<T>;
        if constexpr (std::is_same_v<Plain, bool> || std::is_same_v<Plain, int> ||
                      std::is_same_v<Plain, BridgeStringMap>) {
            return BridgeArgument(std::in_place_type<Plain>, std::forward<T>(value));
        } else if constexpr (std::is_floating_point_v<Plain>) {
            return BridgeArgument(std::in_place_type<double>, value);
        } else if constexpr (std::is_integral_v<Plain>) {
            return BridgeArgument(std::in_place_type<std::int64_t>, value);
        } else {
            // Keeps text from converting to bool, as a bare pointer would.
            return BridgeArgument(std::in_place_type<std::string>, std::string_view(value));
        }
    }

    const MessageHandler* FindHandler(const std::string& objectName, const std::string& method) const;
    void ReportOnce(const std::string& message);
    void ReportWrongResult(const std::string& className, const std::string& method);

    std::shared_ptr<PlatformSide> m_side;
    std::set<std::string> m_reported;
    std::mutex m_queueMutex;
    std::vector<Message> m_queue;
    std::unordered_map<std::string, std::unordered_map<std::string, MessageHandler>> m_receivers;
};

} // namespace engine
