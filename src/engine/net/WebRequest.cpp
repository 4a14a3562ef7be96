/*
 * Runs GET requests through one libcurl multi handle that they all share. `Send` sets up a
 * transfer and adds it; `Poll` moves all transfers on, with `Receive` collecting bytes, and passes
 * each ended one to `Conclude`, which turns curl's code and the HTTP status into a result. Every
 * ending, early failures and aborts included, goes through `Finish`, which frees the transfer and
 * queues the request. `Update` later empties that queue and raises the events, so no handler runs
 * inside a libcurl call.
 */
#include "engine/net/WebRequest.h"

#include "engine/core/Log.h"
#include "engine/net/Curl.h"

#include <algorithm>
#include <filesystem>

namespace vex {
namespace {

constexpr long kMaxRedirects = 32;

// Weak, so that waiting for its event does not keep a request alive: one dropped before the next
// `Update` is passed over.
std::vector<std::weak_ptr<WebRequest>> finished;
// Counts the transfers in the multi handle. At 0, `Poll` returns before it touches the library,
// which may not be there.
int running = 0;

/// Only once a request has found the library.
const Curl& Library() {
    return *Curl::Get();
}

CURLM* Transfers() {
    static CURLM* const transfers = Library().multi_init();
    return transfers;
}

/// Callers decide by these texts whether another try is worth it.
const char* ErrorText(CURLcode code) {
    switch (code) {
    case CURLE_OPERATION_TIMEDOUT:
        return "Request timeout";
    case CURLE_URL_MALFORMAT:
        return "Malformed URL";
    case CURLE_UNSUPPORTED_PROTOCOL:
        return "Unsupported Protocol";
    case CURLE_WRITE_ERROR:
        return "Unable to write data";
    case CURLE_OUT_OF_MEMORY:
        return "Out of memory";
    case CURLE_PEER_FAILED_VERIFICATION:
        return "Destination host has an erroneous SSL certificate";
    case CURLE_SSL_CIPHER:
        return "Unable to load SSL Cipher for verification";
    case CURLE_SSL_CACERT_BADFILE:
        return "SSL CA certificate error";
    case CURLE_BAD_CONTENT_ENCODING:
        return "Unrecognized content-encoding";
    default:
        return Library().easy_strerror(code);
    }
}

} // namespace

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::shared_ptr<WebRequest>(new WebRequest(std::move(url)));
}

std::string WebRequest::FileUrl(const std::string& path) {
    std::string url = "file://";
    // Goes byte by byte, so a letter of several UTF-8 bytes becomes several escapes. A space turns
    // into %20, while slashes stay as they are.
    for (const unsigned char letter : std::filesystem::absolute(path).string()) {
        const bool plain = std::isalnum(letter) ||
                           std::string_view("/-._~").find(letter) != std::string_view::npos;
        url += plain ? std::string(1, letter) : fmt::format("%{:02X}", letter);
    }
    return url;
}

WebRequest::~WebRequest() {
    Release();
}

void WebRequest::Send() {
    // `_transfer` is set while the request runs, and `IsDone` covers one that has ended, even if
    // it was aborted before it was sent.
    if (_transfer || IsDone())
        throw std::logic_error("Request already transmitted");
    if (!Curl::Get())
        return Finish(RequestResult::ConnectionError, "No library for web requests");
    const Curl& curl = Library();
    CURLM* transfers = Transfers();
    _transfer = curl.easy_init();
    if (!_transfer)
        return Finish(RequestResult::ConnectionError, ErrorText(CURLE_OUT_OF_MEMORY));
    curl.easy_setopt(_transfer, CURLOPT_URL, _url.c_str());
    curl.easy_setopt(_transfer, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // A file URL may be asked for directly, but a redirect cannot lead to one.
    curl.easy_setopt(_transfer, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl.easy_setopt(_transfer, CURLOPT_FOLLOWLOCATION, 1L);
    curl.easy_setopt(_transfer, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl.easy_setopt(_transfer, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl.easy_setopt(_transfer, CURLOPT_ACCEPT_ENCODING, "");
    // Keeps libcurl from using signals for its timeouts, as these would act on the whole process.
    curl.easy_setopt(_transfer, CURLOPT_NOSIGNAL, 1L);
    curl.easy_setopt(_transfer, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout * 1000));
    curl.easy_setopt(_transfer, CURLOPT_WRITEFUNCTION, &WebRequest::Receive);
    // libcurl holds this bare pointer for `Receive`, and the next option holds it for `Poll`. The
    // destructor must therefore release the transfer before the object goes.
    curl.easy_setopt(_transfer, CURLOPT_WRITEDATA, this);
    curl.easy_setopt(_transfer, CURLOPT_PRIVATE, this);
    curl.multi_add_handle(transfers, _transfer);
    ++running;
}

void WebRequest::Abort() {
    if (!IsDone())
        Finish(RequestResult::ConnectionError, "Request aborted");
}

float WebRequest::Progress() const {
    constexpr float almostDone = 0.99f;
    curl_off_t total = 0;
    if (_transfer)
        Library().easy_getinfo(_transfer, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    // An unknown length comes back as -1 and shows as 0 until the end. A finished request has no
    // transfer left, so its total stays 0 and it shows 1.
    if (total <= 0)
        return IsDone() ? 1 : 0;
    return std::min(static_cast<float>(_downloaded) / static_cast<float>(total), almostDone);
}

void WebRequest::Poll() {
    if (running == 0)
        return;
    int count = 0;
    const Curl& curl = Library();
    curl.multi_perform(Transfers(), &count);
    while (const CURLMsg* message = curl.multi_info_read(Transfers(), &count)) {
        WebRequest* request = nullptr;
        curl.easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
        // The result is copied out of the message before `Conclude` removes the handle, which
        // makes the message invalid.
        request->Conclude(message->data.result);
    }
}

void WebRequest::Update() {
    Poll();
    // The queue is taken out first, so a request that a handler aborts joins a fresh one and is
    // raised in the next `Update`. The locked pointer keeps each request alive while its handlers
    // run.
    for (const std::weak_ptr<WebRequest>& entry : std::exchange(finished, {}))
        if (const std::shared_ptr<WebRequest> request = entry.lock())
            Log::Guarded([&] { request->onCompleted.Raise(); });
}

std::size_t WebRequest::Receive(char* bytes, std::size_t, std::size_t count, void* request) {
    WebRequest& self = *static_cast<WebRequest*>(request);
    // Taking fewer bytes than offered makes libcurl end the transfer with a write error; the flag
    // lets `Conclude` tell this cause from others. With a limit of 10 and 8 bytes held, a block of
    // 3 is refused whole.
    if (self._downloaded + count > self.maxBytes) {
        self._tooLarge = true;
        return 0;
    }
    self._body.append(bytes, count);
    self._downloaded += count;
    return count;
}

void WebRequest::Conclude(int code) {
    long status = 0;
    // Must be read before `Finish`, which frees the handle. A file transfer has no status, so the
    // 0 is reported as 200.
    Library().easy_getinfo(_transfer, CURLINFO_RESPONSE_CODE, &status);
    _responseCode = code == CURLE_OK && status == 0 ? 200 : status;
    const char* error = ErrorText(static_cast<CURLcode>(code));
    if (code == CURLE_WRITE_ERROR && _tooLarge)
        Finish(RequestResult::DataProcessingError, "Response body too large");
    else if (code == CURLE_WRITE_ERROR || code == CURLE_BAD_CONTENT_ENCODING)
        Finish(RequestResult::DataProcessingError, error);
    else if (code != CURLE_OK)
        Finish(RequestResult::ConnectionError, error);
    else if (status >= 400)
        Finish(RequestResult::ProtocolError, fmt::format("HTTP status {}", status));
    else if (status >= 300)
        Finish(RequestResult::ProtocolError,
               "Encountered invalid redirect (missing Location header?)");
    else
        Finish(RequestResult::Success, "");
}

void WebRequest::Finish(RequestResult result, std::string error) {
    // Does nothing for a request that failed before it had a transfer, so `running` stays right.
    Release();
    _result = result;
    _error = std::move(error);
    finished.push_back(weak_from_this());
}

void WebRequest::Release() {
    if (!_transfer)
        return;
    // libcurl wants an easy handle taken out of its multi handle before it is cleaned up.
    Library().multi_remove_handle(Transfers(), _transfer);
    Library().easy_cleanup(std::exchange(_transfer, nullptr));
    --running;
}

} // namespace vex
