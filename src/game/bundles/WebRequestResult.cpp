/*
 * Takes a snapshot of a finished request's failure, so that it can be logged or judged after the
 * request itself is gone. RequestHasErrors decides whether there is a failure at all, and
 * ShouldRetryDownloadError whether trying again makes sense.
 */
#include "game/bundles/WebRequestResult.h"

#include <fmt/core.h>

#include <algorithm>

namespace vex {
namespace {

// Matched against the whole error text, case included, so a changed wording turns a final error
// into one that is retried.
constexpr std::string_view kFinalErrors[] = {
    "Request aborted",
    "Unable to write data",
    "Response body too large",
    "Malformed URL",
    "Out of memory",
    "Encountered invalid redirect (missing Location header?)",
    "Cannot modify request at this time",
    "Unsupported Protocol",
    "Destination host has an erroneous SSL certificate",
    "Unable to load SSL Cipher for verification",
    "SSL CA certificate error",
    "Unrecognized content-encoding",
    "Request already transmitted",
    "Invalid HTTP Method",
    "Header name contains invalid characters",
    "Header value contains invalid characters",
    "Cannot override system-specified headers",
};

} // namespace

WebRequestResult::WebRequestResult(const WebRequest& request)
    : error(request.Error()), responseCode(request.ResponseCode()), result(request.Result()),
      method(request.Method()), url(request.Url()) {}

bool WebRequestResult::ShouldRetryDownloadError() const {
    // Any text not listed, even an empty one, counts as worth another try.
    return std::ranges::count(kFinalErrors, error) == 0;
}

std::string WebRequestResult::ToString() const {
    std::string text = fmt::format("{} : {}\n", vex::ToString(result), error);
    // Without a positive response code, this line and its method are left out.
    if (responseCode > 0)
        text += fmt::format("ResponseCode : {}, Method : {}\n", responseCode, method);
    return text + "url : " + url + "\n";
}

std::optional<WebRequestResult> WebRequestUtilities::RequestHasErrors(const WebRequest* request) {
    if (!request || !request->IsDone() || request->Result() == RequestResult::Success)
        return std::nullopt;
    return WebRequestResult(*request);
}

} // namespace vex
