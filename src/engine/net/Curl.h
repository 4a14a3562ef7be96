#pragma once

#include <curl/curl.h>

#include <optional>

namespace vex {

/// The calls of libcurl that the web requests make. The library is opened on the first request
/// rather than linked: few games ever make one, and it brings two dozen libraries of its own (TLS,
/// Kerberos, LDAP, SSH) that every launch would otherwise load and bind before its first frame.
struct Curl {
    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_multi_perform) multi_perform;
    decltype(&curl_multi_info_read) multi_info_read;
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_easy_cleanup) easy_cleanup;

    /// The system's libcurl, opened once; null where it cannot be, which is logged once.
    static const Curl* Get();
    /// The calls of that library, or nothing where it is missing or lacks one of them.
    static std::optional<Curl> Open(const char* library);
};

} // namespace vex
