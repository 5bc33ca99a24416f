#pragma once

#include "engine/web/WebResponse.h"

#include <atomic>
#include <functional>

namespace engine {

class WebClient;

/// One sent request as its owner sees it. Everything but Cancel is read on the main
/// thread, where the client completes it while polling.
class WebRequestHandle {
public:
    using Callback = std::function<void(const WebResponse&)>;

    explicit WebRequestHandle(Callback onDone) : m_onDone(std::move(onDone)) {}
    WebRequestHandle(const WebRequestHandle&) = delete;
    WebRequestHandle& operator=(const WebRequestHandle&) = delete;

    /// True once the main thread has received the outcome.
    bool IsDone() const { return m_done; }
    /// The outcome; meaningful once IsDone.
    const WebResponse& Response() const { return m_response; }

    /// Drops the request: a queued one is never sent, a running one is aborted,
    /// and the callback does not run. Safe from any thread.
    void Cancel() { m_cancelled = true; }
    bool IsCancelled() const { return m_cancelled; }

private:
    friend class WebClient;

    void Complete(WebResponse response) {
        m_response = std::move(response);
        m_done = true;
        // Released after the call so captured state does not outlive the request.
        const Callback onDone = std::move(m_onDone);
        if (onDone) {
            onDone(m_response);
        }
    }

    Callback m_onDone;
    WebResponse m_response;
    bool m_done = false;
    std::atomic<bool> m_cancelled = false;
};

} // namespace engine
