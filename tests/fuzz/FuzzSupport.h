#pragma once
// What the harnesses share: a broken invariant stops the process at once, so that
// libFuzzer keeps the input and the seed replay fails; inputs that the code under
// test reads from a file get a scratch folder of the process's own; code that draws
// gets a Qt application.
#include <string>
#include <string_view>

namespace fuzz {

// Prints what broke and aborts.
[[noreturn]] void Violation(const char* what);
inline void Check(bool ok, const char* what)
{
    if (!ok)
        Violation(what);
}

// A path named name in a folder of this process below the system's temporary
// folder; the folder goes when the process ends normally.
std::string ScratchFile(const std::string& name);

// A Qt application on the offscreen platform, for fonts and painting: made on the
// first call, kept until the process ends.
void StartQt();

void WriteBytes(const std::string& path, std::string_view bytes);
std::string ReadBytes(const std::string& path);

} // namespace fuzz
