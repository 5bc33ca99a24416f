#pragma once

#include "engine/core/Event.h"

#include <functional>

namespace framework {

/// The loading overlay's gate as module operations use it; the UI framework implements it.
class ILoadingAwaiter {
public:
    /// The panel id of the loading overlay.
    static constexpr const char* LoadingPanelId = "6047015e28a30406eb835efa486bfb5d";

    virtual ~ILoadingAwaiter() = default;

    /// Calls back once the loading overlay may be hidden.
    virtual void Wait(std::function<void()> callback) = 0;
    /// Raised when the overlay's visual has been shown.
    virtual engine::Event<>& LoadingVisualShown() = 0;
};

} // namespace framework
