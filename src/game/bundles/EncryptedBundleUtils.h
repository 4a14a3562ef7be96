#pragma once

#include <string>

namespace vex::EncryptedBundleUtils {

/// Unscrambles in place, with a key made from the application identifier; doing it again scrambles.
/// It keeps the curious out, and is no protection against anyone who tries.
std::string& DecryptXOR(std::string& data);

} // namespace vex::EncryptedBundleUtils
