// The layout file: a file that the reader accepts is saved, loaded again and
// saved again; each step must succeed and the two saves must hold the same bytes.
#include "engine/Zovunit.h"
#include "platform/runtime/InOutError.h"
#include "tests/fuzz/FuzzSupport.h"

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

using fuzz::Check;

namespace {

// Saves the model; a model that was read must be one the file can hold.
std::string Saved(const std::string& file)
{
    try {
        Check(SaveLayoutFile(file), "SaveLayoutFile returned False");
    } catch (const std::exception& e) {
        fuzz::Violation(e.what());
    }
    return fuzz::ReadBytes(file);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // All three files in one folder, so that the base drawing's relative path stays the same.
    static const std::string input = fuzz::ScratchFile("input.zov");
    static const std::string first = fuzz::ScratchFile("first.zov");
    static const std::string second = fuzz::ScratchFile("second.zov");
    fuzz::WriteBytes(input, std::string_view(reinterpret_cast<const char*>(data), size));
    ClearLayoutData();
    try {
        if (!LoadLayoutFile(input))
            return 0;
    } catch (const platform::EInOutError&) {
        return 0; // cut short
    }
    const std::string once = Saved(first);
    try {
        Check(LoadLayoutFile(first), "a saved layout file is not read back");
    } catch (const platform::EInOutError& e) {
        fuzz::Violation(e.what());
    }
    Check(Saved(second) == once, "saving the layout file read back gives other bytes");
    return 0;
}
