// The code page 932 codec on any bytes, read as CP932, as UTF-8 and as UTF-16:
// decoding gives valid UTF-8, encoding gives CP932 that decodes without a
// replacement, a decoded text encodes back to what decodes to it again, and a
// byte of ASCII is never swallowed by a broken sequence before it.
#include "platform/Cp932.h"
#include "tests/fuzz/FuzzSupport.h"

#include <QString>

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

using namespace platform;
using fuzz::Check;

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

bool IsValidUtf8(const std::string& s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())).toStdString() == s;
}

// The single-byte characters of CP932 text, in order ("?" marks a replaced character).
std::string SingleBytes(std::string_view cp932)
{
    std::string out;
    for (size_t i = 0; i < cp932.size(); ++i) {
        const auto b = static_cast<unsigned char>(cp932[i]);
        if (IsCp932LeadByte(b) && i + 1 < cp932.size())
            ++i;
        else
            out += cp932[i];
    }
    return out;
}

// Whether the ASCII characters of text appear, in order, among those of cp932.
template <typename Char>
bool KeepsAscii(std::basic_string_view<Char> text, std::string_view cp932)
{
    const std::string kept = SingleBytes(cp932);
    size_t at = 0;
    for (Char c : text) {
        if (static_cast<std::make_unsigned_t<Char>>(c) >= 0x80)
            continue;
        at = kept.find(static_cast<char>(c), at);
        if (at == std::string::npos)
            return false;
        ++at;
    }
    return true;
}

void CheckEncoded(const std::string& cp932)
{
    Check(Cp932ToUtf8(cp932).find(kReplacement) == std::string::npos, "the encoder wrote bytes that are not CP932");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const std::string decoded = Cp932ToUtf8(bytes);
    Check(IsValidUtf8(decoded), "Cp932ToUtf8 gave text that is not UTF-8");
    if (decoded.find(kReplacement) == std::string::npos) {
        const std::string again = Utf8ToCp932(decoded);
        Check(Cp932ToUtf8(again) == decoded, "a decoded text does not encode back to itself");
    }

    const std::string fromUtf8 = Utf8ToCp932(bytes);
    CheckEncoded(fromUtf8);
    Check(KeepsAscii(bytes, fromUtf8), "Utf8ToCp932 swallowed an ASCII character");

    std::u16string units(size / 2, u'\0');
    for (size_t i = 0; i < units.size(); ++i)
        units[i] = static_cast<char16_t>(data[2 * i] | data[2 * i + 1] << 8);
    const std::string fromUtf16 = Utf16ToCp932(units);
    CheckEncoded(fromUtf16);
    Check(KeepsAscii(std::u16string_view(units), fromUtf16), "Utf16ToCp932 swallowed an ASCII character");
    return 0;
}
