/*
 * Helpers shared by the fuzz harnesses. Violation prints and aborts. ScratchFile puts names into
 * one temporary folder, made on first use by a function-local TScratch. StartQt builds a single
 * offscreen QGuiApplication and keeps it in statics. WriteBytes and ReadBytes move whole files and
 * treat any I/O failure as a violation.
 */
#include "tests/fuzz/FuzzSupport.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace fs = std::filesystem;

namespace fuzz {
namespace {

// The process's folder, made on first use and removed at exit.
class TScratch {
public:
    TScratch()
    {
        std::string pattern = (fs::temp_directory_path() / "folioset-fuzz-XXXXXX").string();
        // mkdtemp fills the trailing XXXXXX in place, which is why the pattern is a mutable
        // string.
        if (!mkdtemp(pattern.data()))
            Violation("cannot create the scratch folder");
        dir_ = pattern;
    }
    ~TScratch()
    {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    const fs::path& Dir() const { return dir_; }

private:
    fs::path dir_;
};

} // namespace

void Violation(const char* what)
{
    std::fprintf(stderr, "fuzz invariant broken: %s\n", what);
    std::fflush(stderr);
    std::abort();
}

std::string ScratchFile(const std::string& name)
{
    // Built on the first call and destroyed at normal exit, which removes the folder; an abort
    // from Violation skips that, so the folder stays behind.
    static TScratch scratch;
    return (scratch.Dir() / name).string();
}

void StartQt()
{
    static bool started = false;
    if (started)
        return;
    started = true;
    // Set before the application exists, because Qt picks its platform when the application is
    // constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt requires argc and argv to stay valid for the application's whole life, so they are
    // statics like the application itself.
    static int argc = 1;
    static char name[] = "folioset_fuzz";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}

void WriteBytes(const std::string& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush())
        Violation("cannot write a scratch file");
}

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        Violation("cannot read a scratch file");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace fuzz
