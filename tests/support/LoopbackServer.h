#pragma once

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace vex {

/// A web server on this machine that answers whatever is asked with scripted replies, in their
/// order. The last one repeats.
class LoopbackServer {
public:
    struct Reply {
        /// Sent as they are.
        std::string bytes;
        /// Keeps the connection open afterwards.
        bool stalls = false;
    };

    static Reply Answer(const std::string& body, int status = 200);
    /// Promises `body`, sends only its first `count` bytes and then says no more.
    static Reply Stall(const std::string& body = "never sent", std::size_t count = 0);
    /// Closes the connection without a word.
    static Reply HangUp() { return {}; }

    explicit LoopbackServer(std::vector<Reply> replies);
    ~LoopbackServer();

    std::string Url(const std::string& path = "/") const;
    int RequestCount() const { return _requests; }

private:
    void Serve();

    std::vector<Reply> _replies;
    std::atomic<int> _requests = 0;
    int _listener;
    int _port = 0;
    std::thread _thread;
};

} // namespace vex
