/*
 * Creates a uniquely named folder under the system temporary directory with mkdtemp. The
 * destructor removes it with all its contents.
 */
#include "tests/support/TempDir.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <stdlib.h>

namespace testsupport {

TempDir::TempDir()
{
    std::string tmpl = (std::filesystem::temp_directory_path() / "folioset-test-XXXXXX").string();
    // mkdtemp replaces XXXXXX in place, so the writable buffer afterwards holds the real name.
    if (!mkdtemp(tmpl.data()))
        throw std::runtime_error("cannot create a temporary folder");
    path_ = tmpl;
}

TempDir::~TempDir()
{
    std::error_code ec;
    // The error_code overload keeps the destructor from throwing when removal fails.
    std::filesystem::remove_all(path_, ec);
}

std::string TempDir::File(const std::string& name) const
{
    return (path_ / std::filesystem::u8path(name)).string();
}

std::string TempDir::Write(const std::string& name, const std::string& bytes) const
{
    std::string p = File(name);
    // Parent folders are created so that names such as "own/registry.reg" can be written.
    std::filesystem::create_directories(std::filesystem::path(p).parent_path());
    std::ofstream out(p, std::ios::binary);
    out << bytes;
    if (!out)
        throw std::runtime_error("cannot write " + p);
    return p;
}

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    // A file that cannot be opened gives an empty string.
    s << in.rdbuf();
    return s.str();
}

} // namespace testsupport
