/*
 * Serves scripted replies over a loopback socket from one background thread, one connection at a
 * time. The test thread sets the script and reads the request count while Serve takes replies off
 * the front; a mutex guards the queue, and the counter and stop flag are atomic.
 */
#include "ScriptedHttpServer.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

ScriptedHttpServer::ScriptedHttpServer() {
    m_listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    // The port stays zero, so the system picks a free one and getsockname reads it back for Url().
    // Listening starts before the thread, so clients can connect once the constructor returns.
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    socklen_t length = sizeof(address);
    getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
    m_port = ntohs(address.sin_port);
    listen(m_listener, 8);
    m_thread = std::thread([this] { Serve(); });
}

ScriptedHttpServer::~ScriptedHttpServer() {
    // Serve looks at the flag between polls of 20 ms. The join must precede close, or the thread
    // could still use the descriptor.
    m_stopping = true;
    m_thread.join();
    close(m_listener);
}

void ScriptedHttpServer::Script(std::deque<Reply> replies) {
    std::lock_guard lock(m_mutex);
    // Replaces whatever is left of an earlier script.
    m_replies = std::move(replies);
}

void ScriptedHttpServer::Serve() {
    while (!m_stopping) {
        pollfd waiting{m_listener, POLLIN, 0};
        if (poll(&waiting, 1, 20) <= 0) {
            continue;
        }
        const int connection = accept(m_listener, nullptr, nullptr);
        if (connection < 0) {
            continue;
        }
        // A GET has no body: the request ends with its blank line.
        std::string request;
        char buffer[1024];
        while (request.find("\r\n\r\n") == std::string::npos) {
            const auto count = recv(connection, buffer, sizeof(buffer), 0);
            if (count <= 0) {
                break;
            }
            request.append(buffer, static_cast<std::size_t>(count));
        }
        // Counted before the reply is sent, so a client holding its answer finds its request
        // already included.
        ++m_requests;
        Reply reply{500, "script used up"};
        {
            std::lock_guard lock(m_mutex);
            if (!m_replies.empty()) {
                reply = m_replies.front();
                m_replies.pop_front();
            }
        }
        const std::string text = "HTTP/1.1 " + std::to_string(reply.status) +
                                 " Scripted\r\nContent-Length: " + std::to_string(reply.body.size()) +
                                 "\r\nConnection: close\r\n\r\n" + reply.body;
        // MSG_NOSIGNAL keeps a client that has hung up from killing the test process with SIGPIPE.
        send(connection, text.data(), text.size(), MSG_NOSIGNAL);
        close(connection);
    }
}
