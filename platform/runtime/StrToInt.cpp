/*
 * Parses decimal 32-bit integers: leading spaces and one plus sign are skipped by hand, then
 * std::from_chars must read everything that is left.
 */
#include "platform/runtime/StrToInt.h"

#include "platform/runtime/ConvertError.h"

#include <charconv>

namespace platform {

int32_t StrToInt(const std::string& S)
{
    const char* first = S.data();
    const char* last = S.data() + S.size();
    while (first != last && *first == ' ')
        ++first;
    // from_chars takes a minus sign but no plus sign.
    if (first != last && *first == '+' && last - first > 1 && first[1] != '-')
        ++first;
    int32_t value = 0;
    auto [end, error] = std::from_chars(first, last, value);
    // "+-5" keeps its plus and so fails at it; trailing text such as "12 " fails too.
    if (first == last || error != std::errc() || end != last)
        throw EConvertError("'" + S + "' は整数ではありません");
    return value;
}

} // namespace platform
