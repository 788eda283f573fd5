// Reading a large drawing against the floor of reading its bytes into memory
// that is already there.
#include "engine/jwwunit/jwwunit.h"
#include "tests/support/JwwSamples.h"
#include "tests/support/JwwWriter.h"
#include "tests/support/TempDir.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

namespace {

// About a million entities, some 50 MB, written once for all benchmarks.
const std::string& LargeDrawing()
{
    static const testsupport::TempDir dir;
    static const std::string path = dir.Write("large.jww", testsupport::JwwMixedBytes(1000000));
    return path;
}

// Reads the drawing at path once per iteration; counts its bytes and entities.
void ReadEachIteration(benchmark::State& state, const std::string& path)
{
    auto blocks = std::make_unique<TJWWBlockList>();
    JwwBlockList = blocks.get();
    for (auto _ : state) {
        if (!ReadJwwFile(path))
            state.SkipWithError("the drawing was refused");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(std::filesystem::file_size(path)));
    state.counters["entities"] = static_cast<double>(SenArr.size() + EnkoArr.size() + TenArr.size() + MojiArr.size()
        + SolidArr.size() + BlockArr.size() + SunpouArr.size());
    JwwBlockList = nullptr;
}

void BM_ReadJwwFile(benchmark::State& state) { ReadEachIteration(state, LargeDrawing()); }
BENCHMARK(BM_ReadJwwFile)->Unit(benchmark::kMillisecond);

// Some 12 MB in which every line of the first half announces its class anew and every
// line of the second half names the first class, the one announced longest ago.
const std::string& ReannouncingDrawing()
{
    static const testsupport::TempDir dir;
    static const std::string path = [] {
        constexpr uint32_t kHalf = 100000;
        const std::string line = std::string(15, '\0') + std::string(32, '\0');
        const std::string name = "CDataSen";
        std::string bytes;
        testsupport::JwwStreamWriter writer(bytes, testsupport::JwwHead(600));
        writer.Count(2 * kHalf);
        for (uint32_t i = 0; i < kHalf; ++i)
            writer.Item(testsupport::JwwRawBytes{std::string("\xFF\xFF\x58\x02\x08\x00", 6) + name + line});
        for (uint32_t i = 0; i < kHalf; ++i)
            writer.Item(testsupport::JwwRawBytes{std::string("\x01\x80", 2) + line});
        writer.Count(0);
        return dir.Write("reannouncing.jww", bytes);
    }();
    return path;
}

void BM_ReadJwwFileNamingTheFirstClass(benchmark::State& state) { ReadEachIteration(state, ReannouncingDrawing()); }
BENCHMARK(BM_ReadJwwFileNamingTheFirstClass)->Unit(benchmark::kMillisecond);

// The floor: the file's bytes read into one buffer kept from one iteration to the
// next, so that the reading is timed and not the first touch of fresh pages.
void BM_ReadFileBytes(benchmark::State& state)
{
    const std::string& path = LargeDrawing();
    const auto size = static_cast<std::streamsize>(std::filesystem::file_size(path));
    std::vector<char> buffer(static_cast<size_t>(size));
    for (auto _ : state) {
        std::ifstream in(path, std::ios::binary);
        if (!in.read(buffer.data(), size)) {
            state.SkipWithError("the drawing could not be read");
            break;
        }
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(size));
}
BENCHMARK(BM_ReadFileBytes)->Unit(benchmark::kMillisecond);

} // namespace
