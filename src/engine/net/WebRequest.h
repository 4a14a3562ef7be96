#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Event.h"

#include <cstdint>

namespace vex {

VEX_ENUM(RequestResult, InProgress, Success, ConnectionError, ProtocolError, DataProcessingError);

/// One GET of an http, https or file URL into memory. It never blocks, and all of it runs on the
/// main thread. Dropping the last pointer to a running request cancels it without a word.
class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    static std::shared_ptr<WebRequest> Get(std::string url);
    /// The file URL of a path.
    static std::string FileUrl(const std::string& path);
    ~WebRequest();

    /// Real seconds after which it fails with "Request timeout"; 0 for none. Set it before `Send`.
    float timeout = 0;
    /// The most bytes of the body that it takes, once decompressed; one more fails it with
    /// "Response body too large". Set it before `Send`.
    std::uint64_t maxBytes = std::uint64_t{1} << 30;
    /// Raised once, from `Engine::Step`, after the request is done, however it ended.
    Event<> onCompleted;

    /// Starts the transfer. Throws when it was started or aborted before.
    void Send();
    /// Ends an unfinished request with "Request aborted".
    void Abort();

    bool IsDone() const { return _result != RequestResult::InProgress; }
    RequestResult Result() const { return _result; }
    /// Empty unless it failed.
    const std::string& Error() const { return _error; }
    /// The HTTP status, 200 for a file that was read, and 0 while there is none.
    std::int64_t ResponseCode() const { return _responseCode; }
    const std::string& Url() const { return _url; }
    std::string Method() const { return "GET"; }
    /// From 0 to 1; it is 1 only when done.
    float Progress() const;
    std::uint64_t DownloadedBytes() const { return _downloaded; }
    /// The bytes so far. They may be moved out once it is done.
    std::string& Body() { return _body; }

    /// Moves every transfer on and raises nothing: for a caller that waits outside the frame loop.
    static void Poll();
    /// Polls, then raises `onCompleted` of the requests that are done.
    static void Update();

private:
    explicit WebRequest(std::string url) : _url(std::move(url)) {}

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* request);
    void Conclude(int code);
    void Finish(RequestResult result, std::string error);
    void Release();

    std::string _url;
    std::string _body;
    std::string _error;
    std::uint64_t _downloaded = 0;
    bool _tooLarge = false;
    std::int64_t _responseCode = 0;
    RequestResult _result = RequestResult::InProgress;
    void* _transfer = nullptr;
};

} // namespace vex
