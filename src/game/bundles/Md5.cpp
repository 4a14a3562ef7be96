/*
 * Hashes text through OpenSSL's one-shot digest call and spells each byte as two digits, so 10
 * becomes 0A.
 */
#include "game/bundles/Md5.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>

namespace vex {

std::string Md5(std::string_view text) {
    std::array<unsigned char, 16> digest{};
    if (!EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr))
        throw std::runtime_error("MD5 is not available");
    return fmt::format("{:02X}", fmt::join(digest, ""));
}

} // namespace vex
