#include "engine/jwwunit/jwwunitRead.h"

#include "engine/jwwunit/jwwunitStream.h"

#include <filesystem>
#include <stdexcept>

namespace jwwread {

void THasFlags::Mark(const CDataHead& head, bool text)
{
    constexpr size_t kGroups = 16, kLayersPerGroup = 16;
    // Values outside the tables belong to no layer or group that can be shown.
    if (head.Group >= kGroups || head.Layer >= kLayersPerGroup)
        return;
    size_t layer = head.Group * kLayersPerGroup + head.Layer;
    (text ? LayText : LayLine)[layer] = 1;
    (text ? GrpText : GrpLine)[head.Group] = 1;
}

} // namespace jwwread

namespace {

void EmptyDrawing()
{
    ClearEntityArrays();
    JwwBlockList->Clear();
}

template <size_t N> void Merge(const std::array<uint8_t, N>& from, std::array<uint8_t, N>& into)
{
    for (size_t i = 0; i < N; ++i)
        into[i] |= from[i];
}

void MergeFlags(const jwwread::THasFlags& flags)
{
    Merge(flags.LayLine, LayHasLine);
    Merge(flags.LayText, LayHasText);
    Merge(flags.GrpLine, GrpHasLine);
    Merge(flags.GrpText, GrpHasText);
}

bool FileExists(const std::string& name)
{
    std::error_code ec;
    auto status = std::filesystem::status(name, ec);
    return std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

// Closes the module's file on every way out.
struct TFileCloser {
    platform::TByteFile& f;
    ~TFileCloser() { f.Close(); }
};

// The stream of a file whose header was accepted; the model holds a whole drawing
// or nothing of it.
bool ReadDrawing(platform::TByteFile& f)
{
    jwwread::THasFlags flags;
    try {
        if (!jwwread::ReadObjects(f, JwwHeader.Version, *JwwBlockList, flags)) {
            EmptyDrawing();
            return false;
        }
    } catch (...) {
        EmptyDrawing();
        throw;
    }
    MergeFlags(flags);
    return true;
}

} // namespace

bool ReadJwwFile(const std::string& FileName)
{
    if (!JwwBlockList)
        throw std::logic_error("ReadJwwFile needs the block list JwwBlockList");
    EmptyDrawing();
    if (!FileExists(FileName))
        return false;
    TFileCloser closer{JwwInFile};
    JwwInFile.Reset(FileName);
    if (!jwwread::ReadHead(JwwInFile, JwwHeader))
        return false;
    return ReadDrawing(JwwInFile);
}

void ReadChars(int32_t N, std::string& S)
{
    S = N > 0 ? jwwstream::ReadBytes(JwwInFile, static_cast<uint64_t>(N)) : std::string();
}
