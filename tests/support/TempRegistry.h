#pragma once
// A registry of its own for one test: the program's hive and Wine's user hive as
// files in a temporary folder, named to the registry through the environment.
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

#include <string>

namespace testsupport {

class TempRegistry {
public:
    TempRegistry();

    std::string OwnFile() const { return dir_.File("own/registry.reg"); }
    std::string WineFile() const { return dir_.File("wine/user.reg"); }
    void WriteOwn(const std::string& bytes) const { dir_.Write("own/registry.reg", bytes); }
    void WriteWine(const std::string& bytes) const { dir_.Write("wine/user.reg", bytes); }
    const TempDir& Dir() const { return dir_; }

private:
    TempDir dir_;
    ScopedEnv own_;
    ScopedEnv wine_;
};

} // namespace testsupport
