#pragma once
// The run time's decimal conversion of a text to an integer.
#include <cstdint>
#include <string>

namespace platform {

// S (UTF-8) as a decimal 32-bit integer: leading blanks, an optional sign and digits, nothing
// after them; raises EConvertError "'S' は整数ではありません" on any other text.
int32_t StrToInt(const std::string& S);

} // namespace platform
