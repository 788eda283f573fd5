/*
 * Defines the model's globals declared in the header, together with the class registry's add and
 * lookup and the two helpers that reset the entity arrays and the has-line and has-text flags.
 */
#include "engine/jwwunit/jwwunit.h"

JWWHead JwwHeader;

std::vector<CDataSen> SenArr;
std::vector<CDataEnko> EnkoArr;
std::vector<CDataTen> TenArr;
std::vector<CDataMoji> MojiArr;
std::vector<CDataSolid> SolidArr;
std::vector<CDataBlock> BlockArr;
std::vector<CDataSunpou> SunpouArr;

std::array<uint8_t, 256> LayHasLine{};
std::array<uint8_t, 256> LayHasText{};
std::array<uint8_t, 16> GrpHasLine{};
std::array<uint8_t, 16> GrpHasText{};

TJWWBlockList* JwwBlockList = nullptr;

platform::TByteFile JwwInFile;

namespace {
constexpr size_t kMaxClassName = 255;
}

void TJWWList::Add(int32_t Index, const std::string& Name)
{
    // When an index repeats, Last is pointed at the newer entry. The older entry stays in List,
    // but Find no longer reaches it. Names longer than 255 bytes are cut to 255.
    Last[Index] = List.size();
    List.push_back({Name.substr(0, kMaxClassName), Index});
}

void TJWWList::Find(int32_t Index, TEntry& Entry) const
{
    auto it = Last.find(Index);
    Entry = it == Last.end() ? TEntry{} : List[it->second];
}

namespace {
// Swapping with a new empty vector also gives back the capacity, which clear() alone would keep.
template <typename T> void Release(std::vector<T>& arr) { std::vector<T>().swap(arr); }
} // namespace

void ClearEntityArrays()
{
    Release(SenArr);
    Release(EnkoArr);
    Release(TenArr);
    Release(MojiArr);
    Release(SolidArr);
    Release(BlockArr);
    Release(SunpouArr);
}

void ClearHasFlags()
{
    LayHasLine.fill(0);
    LayHasText.fill(0);
    GrpHasLine.fill(0);
    GrpHasText.fill(0);
}
