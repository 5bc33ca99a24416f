#pragma once

#include "engine/core/FrameSystem.h"
#include "engine/web/NetworkReachability.h"
#include "engine/web/WebRequest.h"
#include "engine/web/WebRequestHandle.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace engine {

/// Sends web requests on one worker thread, in the order sent, and completes them on
/// the main thread when the frame loop polls it: callbacks never run on the worker.
class WebClient final : public FrameSystem {
public:
    WebClient();
    /// Aborts the running request, drops queued ones and joins the worker.
    ~WebClient() override;
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    /// Queues the request; onDone runs on the main thread during a later poll.
    std::shared_ptr<WebRequestHandle> Send(WebRequest request, WebRequestHandle::Callback onDone = {});

    /// Completes every request the worker has finished since the last poll.
    void Update(const Time&) override { DeliverFinished(); }
    int Order() const override { return -100; }
    void DeliverFinished();

    /// Blocks until the worker has finished everything sent so far (nothing is delivered);
    /// false when that took longer than maxSeconds.
    bool WaitUntilFinished(double maxSeconds);

    /// The forced value when one is set, else derived from the last delivered outcome:
    /// a connection failure means no network, anything else (and no request yet) a network.
    NetworkReachability Reachability() const;
    bool HasInternet() const { return Reachability() != NetworkReachability::NotReachable; }
    /// Forces the reachability the game sees (a setting, or tests); nullopt derives it again.
    void SetReachabilityOverride(std::optional<NetworkReachability> reachability) {
        m_reachabilityOverride = reachability;
    }

private:
    using Job = std::pair<std::shared_ptr<WebRequestHandle>, WebRequest>;
    using Finished = std::pair<std::shared_ptr<WebRequestHandle>, WebResponse>;

    void RunWorker();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Job> m_queue;
    std::vector<Finished> m_finished;
    bool m_busy = false;
    bool m_stopping = false;
    std::atomic<bool> m_abortAll = false;
    std::optional<NetworkReachability> m_reachabilityOverride;
    NetworkReachability m_lastReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::thread m_worker;
};

} // namespace engine
