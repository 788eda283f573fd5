/*
 * Supplies scoped file faults and a watcher for writer tests. ScopedFileSizeLimit lowers
 * RLIMIT_FSIZE and ignores SIGXFSZ, ScopedMode swaps a path's mode, and ReplacementCounter watches
 * a folder with inotify for renames onto one file name. Each restores or releases what it took in
 * its destructor.
 */
#include "tests/support/FileFaults.h"

#include <csignal>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testsupport {

ScopedFileSizeLimit::ScopedFileSizeLimit(rlim_t bytes)
{
    ::getrlimit(RLIMIT_FSIZE, &old_);
    // Ignoring SIGXFSZ turns a write past the limit into an EFBIG failure instead of a signal that
    // ends the process.
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit changes; the hard limit stays as it was.
    const rlimit limit{bytes, old_.rlim_max};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
        throw std::runtime_error("cannot limit the file size");
}

ScopedFileSizeLimit::~ScopedFileSizeLimit()
{
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
}

ScopedMode::ScopedMode(std::string path, mode_t mode) : path_(std::move(path))
{
    struct stat st;
    if (::stat(path_.c_str(), &st) != 0 || ::chmod(path_.c_str(), mode) != 0)
        throw std::runtime_error("cannot change the mode of " + path_);
    // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the
    // file-type bits that chmod does not take.
    old_ = st.st_mode & 07777;
}

ScopedMode::~ScopedMode()
{
    ::chmod(path_.c_str(), old_);
}

ReplacementCounter::ReplacementCounter(const std::string& file)
    : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)), name_(std::filesystem::path(file).filename().string())
{
    // The parent folder is watched, because a rename onto the file is an event of its folder.
    const std::string folder = std::filesystem::path(file).parent_path().string();
    // The kernel folds like events in a row into one: the moves away from the
    // temporary names between them keep the replacements apart.
    if (fd_ < 0 || ::inotify_add_watch(fd_, folder.c_str(), IN_MOVED_FROM | IN_MOVED_TO) < 0)
        throw std::runtime_error("cannot watch " + folder);
}

ReplacementCounter::~ReplacementCounter()
{
    ::close(fd_);
}

int ReplacementCounter::Count()
{
    alignas(inotify_event) char buf[4096];
    ssize_t n;
    // The descriptor is non-blocking, so the loop ends once pending events are drained and read
    // fails; count_ carries the total across calls.
    while ((n = ::read(fd_, buf, sizeof buf)) > 0) {
        for (char* p = buf; p < buf + n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(p);
            if ((event->mask & IN_MOVED_TO) && event->len > 0 && name_ == event->name)
                ++count_;
            // Each event takes its header plus len bytes of name, so the next event starts after
            // both.
            p += sizeof(inotify_event) + event->len;
        }
    }
    return count_;
}

} // namespace testsupport
