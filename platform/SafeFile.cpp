/*
 * Writes a file through a temporary file beside it. Data is buffered, then synced and renamed over
 * the target on Commit, so the target keeps its old contents until then. A writer destroyed
 * without Commit deletes the temporary file.
 */
#include "platform/SafeFile.h"

#include "platform/InOutError.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {
constexpr size_t kFlushSize = 1 << 16;
}

TSafeFileWriter::TSafeFileWriter(const std::string& target) : target_(target)
{
    temp_ = target + ".XXXXXX";
    fd_ = ::mkstemp(temp_.data());
    if (fd_ < 0)
        RaiseLastOSError(errno);
    // A new file gets the mode an ordinary creation would give it, an existing one keeps its own.
    struct stat st;
    if (::stat(target.c_str(), &st) == 0) {
        ::fchmod(fd_, st.st_mode & 07777);
    } else {
        // umask can only be read by setting it, so it is set and restored at once.
        mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd_, 0666 & ~mask);
    }
}

TSafeFileWriter::~TSafeFileWriter()
{
    if (fd_ >= 0) {
        ::close(fd_);
        ::unlink(temp_.c_str());
    }
}

void TSafeFileWriter::BlockWrite(const void* buf, size_t n)
{
    buffer_.append(static_cast<const char*>(buf), n);
    // Data reaches the file in batches of 64 KiB or more; smaller writes only grow the buffer.
    if (buffer_.size() >= kFlushSize)
        Flush();
}

void TSafeFileWriter::Flush()
{
    const char* p = buffer_.data();
    size_t left = buffer_.size();
    while (left > 0) {
        ssize_t w = ::write(fd_, p, left);
        if (w < 0) {
            // An interrupted write is retried, and a short write continues where it stopped.
            if (errno == EINTR)
                continue;
            RaiseLastOSError(errno);
        }
        p += w;
        left -= static_cast<size_t>(w);
    }
    buffer_.clear();
}

void TSafeFileWriter::Commit()
{
    Flush();
    if (::fsync(fd_) != 0)
        RaiseLastOSError(errno);
    int rc = ::close(fd_);
    // Marked closed first, so the destructor neither closes nor unlinks again; the error path
    // below unlinks itself.
    fd_ = -1;
    if (rc != 0 || std::rename(temp_.c_str(), target_.c_str()) != 0) {
        int e = errno;
        ::unlink(temp_.c_str());
        RaiseLastOSError(e);
    }
}

} // namespace platform
