#include "platform/Cp932.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <stdexcept>

namespace platform {
namespace {

// One iconv conversion descriptor, closed on every path.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from))
    {
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts all of in; an input unit that cannot be converted is replaced by
    // `replacement` and skipped by `skip` bytes.
    std::string Run(const char* in, size_t len, std::string_view replacement, size_t skip)
    {
        std::string out;
        out.reserve(len * 2 + 4);
        char buf[4096];
        char* src = const_cast<char*>(in);
        size_t left = len;
        while (left > 0) {
            char* dst = buf;
            size_t room = sizeof buf;
            size_t rc = iconv(cd_, &src, &left, &dst, &room);
            out.append(buf, dst - buf);
            if (rc != static_cast<size_t>(-1))
                continue;
            if (errno == E2BIG)
                continue;
            // EILSEQ or EINVAL (cut-off sequence): replace one unit and go on.
            out.append(replacement);
            size_t n = std::min(skip, left);
            src += n;
            left -= n;
            iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        }
        return out;
    }

private:
    iconv_t cd_;
};

// Length of the well-formed UTF-8 sequence at the start of s, or 0 when its first
// byte opens none (a stray continuation byte, a cut-off or overlong sequence, a
// surrogate, a value past U+10FFFF).
size_t Utf8SequenceLength(std::string_view s)
{
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char b = byte(0);
    size_t n;
    unsigned char low = 0x80, high = 0xBF; // range of the second byte
    if (b < 0x80)
        return 1;
    if (b >= 0xC2 && b <= 0xDF)
        n = 2;
    else if (b >= 0xE0 && b <= 0xEF)
        n = 3, low = b == 0xE0 ? 0xA0 : 0x80, high = b == 0xED ? 0x9F : 0xBF;
    else if (b >= 0xF0 && b <= 0xF4)
        n = 4, low = b == 0xF0 ? 0x90 : 0x80, high = b == 0xF4 ? 0x8F : 0xBF;
    else
        return 0;
    if (s.size() < n || byte(1) < low || byte(1) > high)
        return 0;
    for (size_t i = 2; i < n; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return 0;
    return n;
}

} // namespace

std::string Cp932ToUtf8(std::string_view cp932)
{
    thread_local Converter conv("UTF-8", "CP932");
    return conv.Run(cp932.data(), cp932.size(), "\xEF\xBF\xBD", 1);
}

std::string Utf8ToCp932(std::string_view utf8)
{
    thread_local Converter conv("CP932", "UTF-8");
    std::string out;
    // Plain ASCII runs pass at once; every other character goes through iconv on its
    // own, so that a character without a CP932 form becomes one "?". A byte that
    // opens no well-formed sequence becomes "?" by itself and the next is read afresh.
    size_t pos = 0;
    while (pos < utf8.size()) {
        size_t run = pos;
        while (run < utf8.size() && static_cast<unsigned char>(utf8[run]) < 0x80)
            ++run;
        if (run > pos) {
            out.append(utf8.substr(pos, run - pos));
            pos = run;
            continue;
        }
        size_t n = Utf8SequenceLength(utf8.substr(pos));
        if (n == 0) {
            out += '?';
            ++pos;
            continue;
        }
        out += conv.Run(utf8.data() + pos, n, "?", n);
        pos += n;
    }
    return out;
}

bool Cp932CanHold(std::string_view utf8)
{
    // Each character without a CP932 form becomes one "?", and no other CP932
    // character holds the byte 0x3F, so only the count of "?" can tell.
    const std::string cp932 = Utf8ToCp932(utf8);
    return std::count(cp932.begin(), cp932.end(), '?') == std::count(utf8.begin(), utf8.end(), '?');
}

std::string Utf16ToCp932(std::u16string_view utf16)
{
    thread_local Converter conv("CP932", "UTF-16LE");
    std::string out;
    size_t i = 0;
    while (i < utf16.size()) {
        char16_t c = utf16[i];
        // A pair only when a low surrogate follows: a lone high one must not take the next unit along.
        const bool pair = c >= 0xD800 && c <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
                          utf16[i + 1] <= 0xDFFF;
        size_t n = pair ? 2 : 1;
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            char bytes[4];
            for (size_t k = 0; k < n; ++k) {
                bytes[2 * k] = static_cast<char>(utf16[i + k] & 0xFF);
                bytes[2 * k + 1] = static_cast<char>(utf16[i + k] >> 8);
            }
            out += conv.Run(bytes, 2 * n, "?", 2 * n);
        }
        i += n;
    }
    return out;
}

} // namespace platform
