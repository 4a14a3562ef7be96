/*
 * Opens libcurl at run time and fills a table of function pointers by name. `Get` does this on its
 * first call and keeps the outcome, a failure included, so later calls neither try nor log again.
 * `Open` yields a table only when every symbol was found, so a caller that has one need not check
 * its entries.
 */
#include "engine/net/Curl.h"

#include "engine/core/Log.h"

#include <dlfcn.h>

namespace vex {
namespace {

constexpr const char* kLibrary = "libcurl.so.4";

// The type of `call` drives the cast, so each symbol gets the signature that curl's header
// declares for it.
template <class Call>
bool Find(void* library, const char* name, Call& call) {
    call = reinterpret_cast<Call>(dlsym(library, name));
    return call != nullptr;
}

} // namespace

const Curl* Curl::Get() {
    static const std::optional<Curl> curl = [] {
        std::optional<Curl> opened = Open(kLibrary);
        if (!opened)
            Log::Error("{} cannot be loaded, so no web request can be made", kLibrary);
        return opened;
    }();
    return curl ? &*curl : nullptr;
}

std::optional<Curl> Curl::Open(const char* name) {
    // Never closed: its handles live as long as the game.
    void* const library = dlopen(name, RTLD_LAZY | RTLD_LOCAL);
    if (!library)
        return std::nullopt;
    Curl curl{};
    const bool whole = Find(library, "curl_multi_init", curl.multi_init) &&
                       Find(library, "curl_multi_add_handle", curl.multi_add_handle) &&
                       Find(library, "curl_multi_remove_handle", curl.multi_remove_handle) &&
                       Find(library, "curl_multi_perform", curl.multi_perform) &&
                       Find(library, "curl_multi_info_read", curl.multi_info_read) &&
                       Find(library, "curl_easy_init", curl.easy_init) &&
                       Find(library, "curl_easy_setopt", curl.easy_setopt) &&
                       Find(library, "curl_easy_getinfo", curl.easy_getinfo) &&
                       Find(library, "curl_easy_strerror", curl.easy_strerror) &&
                       Find(library, "curl_easy_cleanup", curl.easy_cleanup);
    // The search stops at the first missing symbol. The half-filled table is dropped together with
    // the library, since its pointers would dangle.
    if (!whole) {
        dlclose(library);
        return std::nullopt;
    }
    return curl;
}

} // namespace vex
