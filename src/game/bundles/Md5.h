#pragma once

#include <string>

namespace vex {

/// The text's MD5 digest as 32 upper-case hexadecimal digits.
std::string Md5(std::string_view text);

} // namespace vex
