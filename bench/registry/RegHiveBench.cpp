// Hives with very many values in one key (reading the file, finding and setting a value)
// and with very many keys below a tree that a hive above marks as deleted.
#include "platform/registry/RegFile.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Times a registry hive: parsing a file of 80,000 DWORD values in one key, looking up and setting
// values in that key, and asking whether any key lies below a path when a second hive deletes the
// tree holding them. Inputs are built outside each timed loop; the parsed text is built once and
// shared.
constexpr int kValues = 80000;

const std::string& ManyValuesFile()
{
    static const std::string text = [] {
        std::string t = "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Many]\n";
        for (int i = 0; i < kValues; ++i)
            t += "\"Value" + std::to_string(i) + "\"=dword:" + std::to_string(i % 10) + "\n";
        return t;
    }();
    return text;
}

void BM_ParseHiveOfManyValues(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::ParseRegFile(ManyValuesFile(), "many.reg"));
    // Items are the 80,000 values parsed per iteration.
    state.SetItemsProcessed(state.iterations() * kValues);
}
BENCHMARK(BM_ParseHiveOfManyValues)->Unit(benchmark::kMillisecond);

void BM_FindAndSetValuesInOneKey(benchmark::State& state)
{
    platform::RegHive hive = platform::ParseRegFile(ManyValuesFile(), "many.reg");
    platform::RegKey& key = hive.AddKey("HKEY_CURRENT_USER\\Software\\Many");
    int i = 0;
    for (auto _ : state) {
        // Names run VALUE0..VALUE79999, cycling, and differ in case from the Value names written
        // to the file; each Set stores the next i as a DWORD.
        const std::string name = "VALUE" + std::to_string(i++ % kValues);
        benchmark::DoNotOptimize(key.Find(name));
        key.Set({name, platform::REG_DWORD, platform::DwordData(i)});
    }
}
BENCHMARK(BM_FindAndSetValuesInOneKey);

void BM_KeysBelowADeletedTree(benchmark::State& state)
{
    platform::RegHive below;
    // 80,000 keys, all below Software\Gone, the tree that the over hive deletes.
    for (int i = 0; i < kValues; ++i)
        below.AddKey("HKEY_CURRENT_USER\\Software\\Gone\\Key" + std::to_string(i));
    platform::RegHive over;
    over.AddDeletion("HKEY_CURRENT_USER\\Software\\Gone");
    for (auto _ : state)
        benchmark::DoNotOptimize(below.HasKeyAtOrBelow("HKEY_CURRENT_USER\\Software", &over));
}
BENCHMARK(BM_KeysBelowADeletedTree);

} // namespace
