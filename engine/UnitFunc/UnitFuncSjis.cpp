#include "engine/UnitFunc/UnitFuncSjis.h"

#include <array>

namespace {

// Bytes of the character that starts at byte Pos; a final lead byte counts as a
// whole character.
size_t CharBytes(std::string_view S, size_t Pos)
{
    return IsMojiLeadByte(static_cast<unsigned char>(S[Pos])) ? 2 : 1;
}

// Byte offset where character N (from 1) starts; S.size() when the text ends before it.
size_t CharOffset(std::string_view S, int32_t N)
{
    size_t pos = 0;
    for (int32_t i = 1; i < N && pos < S.size(); ++i)
        pos += CharBytes(S, pos);
    return pos < S.size() ? pos : S.size();
}

constexpr std::string_view kHalfDot = "\xA5";
constexpr std::string_view kFullDot = "\x81\x45";

} // namespace

int32_t MojiLength(std::string_view S)
{
    int32_t count = 0;
    for (size_t pos = 0; pos < S.size(); pos += CharBytes(S, pos))
        ++count;
    return count;
}

std::string MojiAt(std::string_view S, int32_t N)
{
    if (N < 1)
        return {};
    const size_t pos = CharOffset(S, N);
    if (pos >= S.size())
        return {};
    if (CharBytes(S, pos) == 1)
        return std::string(1, S[pos]);
    const char second = pos + 1 < S.size() ? S[pos + 1] : '\0';
    return std::string{S[pos], second};
}

void MojiDelete(std::string& S, int32_t I, int32_t N)
{
    if (I < 1 || N < 1)
        return;
    const size_t first = CharOffset(S, I);
    if (first >= S.size())
        return;
    // I + N may pass the 32-bit range; the walk stops at the end anyway.
    const int64_t last = static_cast<int64_t>(I) + N;
    const size_t end = last > INT32_MAX ? S.size() : CharOffset(S, static_cast<int32_t>(last));
    S.erase(first, end - first);
}

std::string MojiDropTail(std::string_view S, int32_t N)
{
    if (N < 1)
        return std::string(S);
    const int32_t keep = MojiLength(S) - N;
    if (keep < 1)
        return {};
    return std::string(S.substr(0, CharOffset(S, keep + 1)));
}

double MojiDotWeight(std::string_view S)
{
    int32_t last = MojiLength(S);
    double weight = 0;
    if (MojiAt(S, last) == kHalfDot) {
        weight = 0.5;
        --last;
    }
    while (last >= 1 && MojiAt(S, last) == kFullDot) {
        weight += 1;
        --last;
    }
    return weight;
}

std::optional<int32_t> MojiDigit(std::string_view Ch)
{
    if (Ch.size() != 1 || Ch[0] < '0' || Ch[0] > '9')
        return std::nullopt;
    return Ch[0] - '0';
}

int32_t MojiCaretDigit(std::string_view S)
{
    const int32_t last = MojiLength(S);
    if (MojiAt(S, last - 1) != "^")
        return 0;
    return MojiDigit(MojiAt(S, last)).value_or(0);
}

int32_t MojiEscapeCode(std::string_view Letter)
{
    // In the order of the codes' numbers, from 1.
    static constexpr std::array<std::string_view, 16> kLetters = {
        "/", "!", "-", "_", "$", "#", "*", "^", "n", "b", "B", "c", "u", "d", "o", "w"};
    for (size_t i = 0; i < kLetters.size(); ++i)
        if (Letter == kLetters[i])
            return static_cast<int32_t>(i) + 1;
    return 0;
}
