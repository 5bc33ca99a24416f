/*
 * Runs web requests one at a time on a worker thread and completes their handles on whichever
 * thread calls DeliverFinished. Send queues a job, RunWorker performs it with the mutex released,
 * and the response waits in m_finished until it is delivered. The mutex guards both lists and the
 * busy and stopping flags.
 */
#include "engine/web/WebClient.h"

#include "engine/web/CurlTransfer.h"

#include <chrono>

namespace engine {

WebClient::WebClient() {
    CurlTransfer::InitialiseLibrary();
    m_worker = std::thread([this] { RunWorker(); });
}

WebClient::~WebClient() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        // Jobs still queued are dropped without completing their handles.
        m_queue.clear();
    }
    // Makes the running transfer's abort check return true, so the join does not wait for a slow
    // server.
    m_abortAll = true;
    m_wake.notify_all();
    m_worker.join();
}

std::shared_ptr<WebRequestHandle> WebClient::Send(WebRequest request, WebRequestHandle::Callback onDone) {
    auto handle = std::make_shared<WebRequestHandle>(std::move(onDone));
    {
        std::lock_guard lock(m_mutex);
        m_queue.emplace_back(handle, std::move(request));
    }
    m_wake.notify_one();
    return handle;
}

void WebClient::DeliverFinished() {
    std::vector<Finished> finished;
    {
        std::lock_guard lock(m_mutex);
        // Taken out under the lock but completed without it, so a callback can call Send without
        // deadlocking.
        finished.swap(m_finished);
    }
    for (auto& [handle, response] : finished) {
        if (handle->IsCancelled()) {
            continue;
        }
        // Any other outcome, even a 404 or a timeout, counts as reachable.
        m_lastReachability = response.error == WebError::Connection
                                 ? NetworkReachability::NotReachable
                                 : NetworkReachability::ReachableViaLocalAreaNetwork;
        handle->Complete(std::move(response));
    }
}

bool WebClient::WaitUntilFinished(double maxSeconds) {
    std::unique_lock lock(m_mutex);
    // Covers the transfers only; their responses still need DeliverFinished.
    return m_idle.wait_for(lock, std::chrono::duration<double>(maxSeconds),
                           [this] { return m_queue.empty() && !m_busy; });
}

NetworkReachability WebClient::Reachability() const {
    return m_reachabilityOverride.value_or(m_lastReachability);
}

void WebClient::RunWorker() {
    std::unique_lock lock(m_mutex);
    while (true) {
        if (m_queue.empty()) {
            m_idle.notify_all();
        }
        m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
        if (m_stopping) {
            return;
        }
        Job job = std::move(m_queue.front());
        m_queue.pop_front();
        if (job.first->IsCancelled()) {
            continue;
        }
        // Set under the same lock as the pop, so a waiter cannot see an empty queue and an idle
        // worker while this job is pending.
        m_busy = true;
        lock.unlock();
        const auto& handle = *job.first;
        WebResponse response =
            CurlTransfer::Perform(job.second, [&] { return m_abortAll.load() || handle.IsCancelled(); });
        lock.lock();
        m_busy = false;
        m_finished.emplace_back(std::move(job.first), std::move(response));
    }
}

} // namespace engine
