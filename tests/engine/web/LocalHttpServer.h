#pragma once

#include <atomic>
#include <string>
#include <thread>

/// A tiny HTTP/1.1 server on 127.0.0.1 for the web tests, one connection at a time:
/// GET /hello → 200 "hello world"; GET /missing → 404 "not here"; GET /slow never
/// answers; POST /echo → 200 "<X-Echo header>|<body>";
/// GET /to-file redirects to a file:// address.
class LocalHttpServer {
public:
    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    std::string Url(const std::string& path) const;

private:
    void Serve();
    void Answer(int connection);
    /// Holds a connection open until the client gives up or the server stops.
    void WaitForHangUp(int connection) const;

    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stopping = false;
    std::thread m_thread;
};

/// A port on 127.0.0.1 held bound without listening while the object lives: connections to it are
/// refused, and no other program can take the port meanwhile (as it could a port closed and
/// reused by number).
class RefusingPort {
public:
    RefusingPort();
    ~RefusingPort();
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;

    std::string Url() const;

private:
    int m_socket = -1;
    int m_port = 0;
};
