/*
 * Decodes the JWW stream's lengths, counted strings and count words from a byte file. Each reader
 * checks the bytes left before allocating, so a length larger than the file raises the end-of-file
 * error instead of reserving memory.
 */
#include "engine/jwwunit/jwwunitStream.h"

#include "platform/Cp932.h"

namespace jwwstream {
namespace {

constexpr uint16_t kLongLength = 0xFFFF;
constexpr uint16_t kUnicodeMarker = 0xFFFE;

// A length byte; 0xFF announces a u16 and 0xFFFF in it a u32.
uint64_t ReadLength(TByteFile& f)
{
    uint64_t n = platform::ReadU8(f);
    if (n < 0xFF)
        return n;
    n = platform::ReadU16(f);
    return n == kLongLength ? platform::ReadU32(f) : n;
}

std::string ReadUnicode(TByteFile& f)
{
    uint64_t units = ReadLength(f);
    // Each UTF-16 code unit takes two bytes, so 3 units need 6 bytes left.
    if (units * 2 > f.Remaining())
        f.Skip(units * 2); // raises the end-of-file error
    std::u16string text(units, u'\0');
    f.BlockRead(text.data(), units * 2);
    return platform::Utf16ToCp932(text);
}

} // namespace

std::string ReadBytes(TByteFile& f, uint64_t n)
{
    if (n > f.Remaining())
        f.Skip(n); // raises the end-of-file error
    std::string s(n, '\0');
    f.BlockRead(s.data(), n);
    return s;
}

std::string ReadCString(TByteFile& f)
{
    uint64_t n = platform::ReadU8(f);
    if (n == 0xFF) {
        n = platform::ReadU16(f);
        // Unlike ReadLength, the u16 after 0xFF may be 0xFFFE, which switches to UTF-16 text with
        // its own length.
        if (n == kUnicodeMarker)
            return ReadUnicode(f);
        if (n == kLongLength)
            n = platform::ReadU32(f);
    }
    return ReadBytes(f, n);
}

uint32_t ReadCount(TByteFile& f)
{
    // There is no leading byte here: the word itself announces the u32.
    uint16_t n = platform::ReadU16(f);
    return n == kLongLength ? platform::ReadU32(f) : n;
}

} // namespace jwwstream
