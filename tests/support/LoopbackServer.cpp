/*
 * Serves HTTP on a loopback port from a thread of its own, one connection after another. The
 * constructor lets the system pick a free port and then starts the thread; Serve sends the next
 * scripted reply on each connection; the destructor ends the accept loop and joins.
 */
#include "support/LoopbackServer.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <unistd.h>

namespace vex {
namespace {

void SkipRequest(int connection) {
    std::string request;
    // Reads byte by byte up to the blank line that ends the headers; a closed connection or a
    // receive timeout ends it too.
    for (char letter; !request.ends_with("\r\n\r\n") && recv(connection, &letter, 1, 0) == 1;)
        request += letter;
}

} // namespace

LoopbackServer::Reply LoopbackServer::Answer(const std::string& body, int status) {
    return {fmt::format("HTTP/1.1 {} -\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}",
                        status, body.size(), body)};
}

LoopbackServer::Reply LoopbackServer::Stall(const std::string& body, std::size_t count) {
    const std::string whole = Answer(body).bytes;
    // The headers still carry the full length: a body of 10 bytes with a count of 4 promises 10
    // and sends 4.
    return {whole.substr(0, whole.size() - body.size() + count), true};
}

LoopbackServer::LoopbackServer(std::vector<Reply> replies)
    : _replies(std::move(replies)), _listener(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(_listener, generic, size) != 0 || listen(_listener, SOMAXCONN) != 0 ||
        getsockname(_listener, generic, &size) != 0)
        throw std::runtime_error("cannot listen on the loopback address");
    _port = ntohs(address.sin_port);
    _thread = std::thread(&LoopbackServer::Serve, this);
}

LoopbackServer::~LoopbackServer() {
    // Makes the blocked accept fail, which ends Serve. The descriptor is closed only after the
    // join, since the thread uses it until then.
    shutdown(_listener, SHUT_RDWR);
    _thread.join();
    close(_listener);
}

std::string LoopbackServer::Url(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", _port, path);
}

void LoopbackServer::Serve() {
    constexpr timeval patience{.tv_sec = 5};
    std::vector<int> stalled;
    for (int connection; (connection = accept(_listener, nullptr, nullptr)) >= 0;) {
        setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        SkipRequest(connection);
        // With two replies the requests take indices 0, 1, 1 and so on. The list must not be
        // empty.
        const Reply& reply = _replies[std::min<std::size_t>(_requests++, _replies.size() - 1)];
        send(connection, reply.bytes.data(), reply.bytes.size(), MSG_NOSIGNAL);
        if (reply.stalls)
            stalled.push_back(connection);
        else
            close(connection);
    }
    for (const int connection : stalled)
        close(connection);
}

} // namespace vex
