/*
 * Answers HTTP requests on a loopback socket from one background thread. The constructor binds and
 * listens before it starts Serve, which polls the listener, accepts a connection, lets Answer read
 * and reply, and closes it before taking the next. The destructor tells that thread to end through
 * m_stopping, so the waits have short limits after which the flag is seen.
 */
#include "LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>

namespace {

// Port 0 lets the system pick a free port, which getsockname then reads back into `port`. The
// socket is bound but not listening; a caller that wants connections must call listen itself.
int BoundSocket(int& port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    socklen_t length = sizeof(address);
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return fd;
}

std::string Lower(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char may hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// `name` must be lower case, since only the head is lowered. The leading line break in the search
// keeps a name from matching inside another header or value. A missing header gives an empty
// string.
std::string HeaderValue(const std::string& head, const std::string& name) {
    const std::string lowered = Lower(head);
    const auto at = lowered.find("\r\n" + name + ":");
    if (at == std::string::npos) {
        return {};
    }
    // The 3 covers the line break and the colon: for "x-echo" the search resumes 2 + 6 + 1 = 9
    // characters on. Lowering keeps the length, so the offset also fits `head`, whose value keeps
    // its case.
    const auto start = head.find_first_not_of(' ', at + name.size() + 3);
    return head.substr(start, head.find("\r\n", start) - start);
}

void SendAll(int connection, const std::string& text) {
    // MSG_NOSIGNAL: a client that gave up must not kill the test with SIGPIPE.
    send(connection, text.data(), text.size(), MSG_NOSIGNAL);
}

// Each extra header must bring its own line break at the end, because the blank line that closes
// the head follows directly.
std::string Reply(int status, const std::string& reason, const std::string& body,
                  const std::string& extraHeaders = {}) {
    return "HTTP/1.1 " + std::to_string(status) + " " + reason +
           "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n" + extraHeaders +
           "\r\n" + body;
}

} // namespace

LocalHttpServer::LocalHttpServer() {
    m_listener = BoundSocket(m_port);
    // Listening starts before the thread does, so a client that connects at once waits in the
    // queue instead of being refused.
    listen(m_listener, 8);
    m_thread = std::thread([this] { Serve(); });
}

LocalHttpServer::~LocalHttpServer() {
    m_stopping = true;
    // Joined before the listener is closed, so the thread never polls a closed descriptor.
    m_thread.join();
    close(m_listener);
}

std::string LocalHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

RefusingPort::RefusingPort() : m_socket(BoundSocket(m_port)) {}

RefusingPort::~RefusingPort() {
    close(m_socket);
}

std::string RefusingPort::Url() const {
    return "http://127.0.0.1:" + std::to_string(m_port) + "/";
}

void LocalHttpServer::Serve() {
    while (!m_stopping) {
        pollfd waiting{m_listener, POLLIN, 0};
        // Wakes every 20 ms without a client, so that m_stopping is checked again.
        if (poll(&waiting, 1, 20) <= 0) {
            continue;
        }
        const int connection = accept(m_listener, nullptr, nullptr);
        if (connection >= 0) {
            Answer(connection);
            close(connection);
        }
    }
}

void LocalHttpServer::WaitForHangUp(int connection) const {
    char byte = 0;
    while (!m_stopping) {
        pollfd waiting{connection, POLLIN, 0};
        // A closed peer makes the socket readable with recv returning 0. Bytes that still arrive
        // are read one at a time and dropped.
        if (poll(&waiting, 1, 20) > 0 && recv(connection, &byte, 1, MSG_DONTWAIT) <= 0) {
            return;
        }
    }
}

void LocalHttpServer::Answer(int connection) {
    // 0.3 s per recv. A client that connects but never completes a request is dropped after that
    // instead of holding up the server.
    timeval limit{0, 300000};
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit));
    std::string received;
    char buffer[4096];
    auto headEnd = std::string::npos;
    // Searches all the bytes so far, so an end marker split across two reads is still found.
    while ((headEnd = received.find("\r\n\r\n")) == std::string::npos) {
        const auto count = recv(connection, buffer, sizeof(buffer), 0);
        if (count <= 0) {
            return;
        }
        received.append(buffer, static_cast<std::size_t>(count));
    }
    const std::string head = received.substr(0, headEnd);
    const std::string lengthText = HeaderValue(head, "content-length");
    const std::size_t bodyLength = lengthText.empty() ? 0 : std::stoul(lengthText);
    // The last read may already hold part of the body. With a length of 11 and 4 bytes here, the
    // loop reads on until the other 7 are in.
    std::string body = received.substr(headEnd + 4);
    while (body.size() < bodyLength) {
        const auto count = recv(connection, buffer, sizeof(buffer), 0);
        if (count <= 0) {
            return;
        }
        body.append(buffer, static_cast<std::size_t>(count));
    }

    const std::string requestLine = head.substr(0, head.find("\r\n"));
    // The space after the path makes the match exact: "/hello?x=1" falls through to the 404, as
    // does every path not named here.
    if (requestLine.starts_with("GET /hello ")) {
        SendAll(connection, Reply(200, "OK", "hello world"));
    } else if (requestLine.starts_with("POST /echo ")) {
        SendAll(connection, Reply(200, "OK", HeaderValue(head, "x-echo") + "|" + body));
    } else if (requestLine.starts_with("GET /slow ")) {
        WaitForHangUp(connection);
    } else if (requestLine.starts_with("GET /to-file ")) {
        SendAll(connection, Reply(302, "Found", "", "Location: file:///etc/hostname\r\n"));
    } else {
        SendAll(connection, Reply(404, "Not Found", "not here"));
    }
}
