/*
 * XORs a buffer against a repeating 32-character key, so byte 32 meets the key's first character
 * again.
 */
#include "game/bundles/EncryptedBundleUtils.h"

#include "engine/storage/Settings.h"
#include "game/bundles/Md5.h"

namespace vex {

std::string& EncryptedBundleUtils::DecryptXOR(std::string& data) {
    const std::string key = Md5(Settings::Current().applicationId);
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] ^= key[i % key.size()];
    return data;
}

} // namespace vex
