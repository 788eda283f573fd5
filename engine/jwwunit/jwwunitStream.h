#pragma once
// The JWW file's encodings, shared by the readers of its header and of its objects.
#include "platform/runtime/ByteFile.h"

#include <array>
#include <cstdint>
#include <string>
#include <type_traits>

namespace jwwstream {

using platform::TByteFile;

// The next n bytes; raises the end-of-file error before allocating when fewer are left.
std::string ReadBytes(TByteFile& f, uint64_t n);

// A counted string: a length byte; 0xFF announces a u16 length, 0xFFFF in it a u32
// length and 0xFFFE a UTF-16 text (its length counted again, in code units), which
// becomes CP932 with "?" for characters CP932 lacks.
std::string ReadCString(TByteFile& f);

// A count word: u16; 0xFFFF announces a u32.
uint32_t ReadCount(TByteFile& f);

// An array of plain values stored one after another without padding.
template <typename T, size_t N> void ReadArray(TByteFile& f, std::array<T, N>& a)
{
    static_assert(std::is_trivially_copyable_v<T> && sizeof a == N * sizeof(T));
    f.BlockRead(a.data(), sizeof a);
}

// N values of type T in one read.
template <typename T, size_t N> std::array<T, N> ReadValues(TByteFile& f)
{
    std::array<T, N> a;
    ReadArray(f, a);
    return a;
}

} // namespace jwwstream
