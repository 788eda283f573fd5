#pragma once
// The records of a JWW object stream, as a file of one version holds them.
#include "engine/jwwunit.h"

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

private:
    void ReadTenBody(CDataTen& t);
    void ReadMojiBody(CDataMoji& m);
    size_t HeadSize() const;

    platform::TByteFile& f_;
    uint32_t version_;
};

} // namespace jwwread
