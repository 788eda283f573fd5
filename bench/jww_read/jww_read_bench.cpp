// Reading a large drawing against the floor of reading its bytes into memory.
#include "engine/jwwunit/jwwunit.h"
#include "platform/ByteFile.h"
#include "tests/support/JwwSamples.h"
#include "tests/support/TempDir.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

// About a million entities, some 50 MB, written once for all benchmarks.
const std::string& LargeDrawing()
{
    static const testsupport::TempDir dir;
    static const std::string path = dir.Write("large.jww", testsupport::JwwMixedBytes(1000000));
    return path;
}

void BM_ReadJwwFile(benchmark::State& state)
{
    const std::string& path = LargeDrawing();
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
BENCHMARK(BM_ReadJwwFile)->Unit(benchmark::kMillisecond);

void BM_ReadFileBytes(benchmark::State& state)
{
    const std::string& path = LargeDrawing();
    for (auto _ : state) {
        platform::TByteFile f;
        f.Reset(path);
        benchmark::DoNotOptimize(f.FileSize());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(std::filesystem::file_size(path)));
}
BENCHMARK(BM_ReadFileBytes)->Unit(benchmark::kMillisecond);

} // namespace
