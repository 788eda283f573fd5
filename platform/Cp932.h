#pragma once
// Code page 932 (Windows Shift-JIS), the encoding of every string in drawings,
// layout files, the registry and the user interface of the original platform.
#include <string>
#include <string_view>

namespace platform {

// CP932 bytes to UTF-8; a byte sequence without a CP932 meaning becomes U+FFFD.
std::string Cp932ToUtf8(std::string_view cp932);

// UTF-8 to CP932; a character without a CP932 form becomes "?".
std::string Utf8ToCp932(std::string_view utf8);

// True when every character of utf8 has a CP932 form (and utf8 is well-formed).
bool Cp932CanHold(std::string_view utf8);

// UTF-16 (host order code units) to CP932; a character without a CP932 form becomes "?".
std::string Utf16ToCp932(std::u16string_view utf16);

// True when byte b opens a two-byte CP932 character.
constexpr bool IsCp932LeadByte(unsigned char b)
{
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

} // namespace platform
