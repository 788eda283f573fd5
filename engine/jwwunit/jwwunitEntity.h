#pragma once
// The records of a JWW object stream, as a file of one version holds them.
#include "engine/jwwunit/jwwunit.h"

#include <type_traits>

namespace jwwread {

class TEntityReader {
public:
    TEntityReader(platform::TByteFile& f, uint32_t version) : f_(f), version_(version) {}

    CDataHead ReadHead();
    CDataSen ReadSen();
    CDataEnko ReadEnko();
    CDataTen ReadTen();
    CDataMoji ReadMoji();
    CDataSolid ReadSolid();
    CDataBlock ReadBlock();
    // The extension part of files from version 420 on is read and dropped.
    CDataSunpou ReadSunpou();
    CDataList ReadList();

    // The fewest bytes an object of the record's class takes in the file, its tag
    // included: the most of them that the rest of a file can hold is bounded by it.
    template <typename Rec> uint64_t MinObjectSize() const
    {
        const uint64_t tag = 2, head = HeadSize(), emptyStrings = 2;
        const uint64_t sen = head + 32, ten = head + 20, moji = head + 68 + emptyStrings;
        if constexpr (std::is_same_v<Rec, CDataSen>)
            return tag + sen;
        else if constexpr (std::is_same_v<Rec, CDataEnko>)
            return tag + head + 60;
        else if constexpr (std::is_same_v<Rec, CDataTen>)
            return tag + ten;
        else if constexpr (std::is_same_v<Rec, CDataMoji>)
            return tag + moji;
        else if constexpr (std::is_same_v<Rec, CDataSolid>)
            return tag + head + 64;
        else if constexpr (std::is_same_v<Rec, CDataBlock>)
            return tag + head + 44;
        else if constexpr (std::is_same_v<Rec, CDataSunpou>)
            return tag + head + sen + moji + (HasSunpouExtension() ? 2 + 2 * sen + 4 * ten : 0);
    }

private:
    bool HasSunpouExtension() const;
    void ReadTenBody(CDataTen& t);
    void ReadMojiBody(CDataMoji& m);
    size_t HeadSize() const;

    platform::TByteFile& f_;
    uint32_t version_;
};

} // namespace jwwread
