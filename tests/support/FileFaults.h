#pragma once
// Faults and witnesses of file writes for one scope: a limit on the size of the
// files this process writes (a disk that fills up midway), a mode taken from a file
// or folder, and a count of the replacements of a file.
#include <string>
#include <sys/resource.h>
#include <sys/types.h>

namespace testsupport {

// Writes past bytes fail with EFBIG instead of ending the process.
class ScopedFileSizeLimit {
public:
    explicit ScopedFileSizeLimit(rlim_t bytes);
    ~ScopedFileSizeLimit();
    ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
    ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

private:
    rlimit old_;
    void (*oldHandler_)(int);
};

// The mode of path set for the scope (the write bits taken away, say), the old one restored after.
class ScopedMode {
public:
    ScopedMode(std::string path, mode_t mode);
    ~ScopedMode();
    ScopedMode(const ScopedMode&) = delete;
    ScopedMode& operator=(const ScopedMode&) = delete;

private:
    std::string path_;
    mode_t old_;
};

// Counts the renames onto file, the safe writer's replacements, while it lives.
class ReplacementCounter {
public:
    explicit ReplacementCounter(const std::string& file);
    ~ReplacementCounter();
    ReplacementCounter(const ReplacementCounter&) = delete;
    ReplacementCounter& operator=(const ReplacementCounter&) = delete;

    // The replacements seen so far.
    int Count();

private:
    int fd_;
    std::string name_;
    int count_ = 0;
};

} // namespace testsupport
