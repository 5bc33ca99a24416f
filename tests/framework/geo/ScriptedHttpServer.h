#pragma once

#include <atomic>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

/// A loopback HTTP server that answers each request with the next scripted reply (status and body),
/// or, once the script is used up, with 500; counts the requests it was sent.
class ScriptedHttpServer {
public:
    struct Reply {
        int status;
        std::string body;
    };

    ScriptedHttpServer();
    ~ScriptedHttpServer();
    ScriptedHttpServer(const ScriptedHttpServer&) = delete;
    ScriptedHttpServer& operator=(const ScriptedHttpServer&) = delete;

    void Script(std::deque<Reply> replies);
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/geo"; }
    int Requests() const { return m_requests; }

private:
    void Serve();

    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stopping = false;
    std::atomic<int> m_requests = 0;
    std::mutex m_mutex;
    std::deque<Reply> m_replies;
    std::thread m_thread;
};
