// The registry's hive files: what the parser accepts and the writer can hold is
// written, parsed again and written again, and must come back as the same hive
// in the same bytes.
#include "platform/registry/RegFile.h"
#include "platform/registry/RegistryError.h"
#include "tests/fuzz/FuzzSupport.h"

#include <cstdint>
#include <string>
#include <string_view>

using namespace platform;
using fuzz::Check;

namespace {

bool SameKey(const RegKey& a, const RegKey& b) { return a.path == b.path && a.Values() == b.Values(); }

bool SameHive(const RegHive& a, const RegHive& b)
{
    if (a.Deletions() != b.Deletions() || a.Keys().size() != b.Keys().size())
        return false;
    for (auto ia = a.Keys().begin(), ib = b.Keys().begin(); ia != a.Keys().end(); ++ia, ++ib)
        if (ia->first != ib->first || !SameKey(ia->second, ib->second))
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    RegHive hive;
    std::string written;
    try {
        hive = ParseRegFile(bytes, "input.reg");
        written = FormatRegFile(hive);
    } catch (const ERegistryException&) {
        return 0; // not a hive, or one with a name that the file cannot hold
    }
    RegHive again;
    try {
        again = ParseRegFile(written, "written.reg");
    } catch (const ERegistryException& e) {
        fuzz::Violation(e.what());
    }
    Check(SameHive(hive, again), "the written hive parses as another hive");
    Check(FormatRegFile(again) == written, "the hive parsed again is written in other bytes");
    return 0;
}
