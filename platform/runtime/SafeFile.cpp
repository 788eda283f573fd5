#include "platform/runtime/SafeFile.h"

#include "platform/runtime/InOutError.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {
constexpr size_t kFlushSize = 1 << 16;

// The run time refuses to open a read-only file for writing, and a file cannot be
// made in a read-only folder. The write bits decide, since root's rights would let
// the replacement through; the system is asked as well, for what the bits do not say.
void RefuseUnwritable(const std::string& path, const std::string& target)
{
    struct stat st;
    if (::stat(path.c_str(), &st) != 0)
        return; // a missing target is made; a missing folder fails at the creation
    if ((st.st_mode & 0222) == 0)
        throw EInOutError(kErrAccessDenied);
    if (::access(path.c_str(), W_OK) != 0)
        RaiseLastOSError(errno, target);
}

std::string FolderOf(const std::string& target)
{
    const std::string folder = std::filesystem::path(target).parent_path().string();
    return folder.empty() ? "." : folder;
}

} // namespace

TSafeFileWriter::TSafeFileWriter(const std::string& target) : target_(target)
{
    RefuseUnwritable(target, target);
    RefuseUnwritable(FolderOf(target), target);
    temp_ = target + ".XXXXXX";
    fd_ = ::mkstemp(temp_.data());
    if (fd_ < 0)
        RaiseLastOSError(errno, target_);
    // A new file gets the mode an ordinary creation would give it, an existing one keeps its own.
    struct stat st;
    if (::stat(target.c_str(), &st) == 0) {
        ::fchmod(fd_, st.st_mode & 07777);
    } else {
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
    // A block as large as the buffer goes out as it stands: a whole file's bytes are
    // not copied into a second buffer as large.
    if (n >= kFlushSize) {
        Flush();
        WriteAll(static_cast<const char*>(buf), n);
        return;
    }
    buffer_.append(static_cast<const char*>(buf), n);
    if (buffer_.size() >= kFlushSize)
        Flush();
}

void TSafeFileWriter::Flush()
{
    WriteAll(buffer_.data(), buffer_.size());
    buffer_.clear();
}

void TSafeFileWriter::WriteAll(const char* p, size_t left)
{
    while (left > 0) {
        ssize_t w = ::write(fd_, p, left);
        if (w < 0) {
            if (errno == EINTR)
                continue;
            RaiseLastOSError(errno, target_);
        }
        p += w;
        left -= static_cast<size_t>(w);
    }
}

void TSafeFileWriter::Commit()
{
    Flush();
    if (::fsync(fd_) != 0)
        RaiseLastOSError(errno, target_);
    int rc = ::close(fd_);
    fd_ = -1;
    if (rc != 0 || std::rename(temp_.c_str(), target_.c_str()) != 0) {
        int e = errno;
        ::unlink(temp_.c_str());
        RaiseLastOSError(e, target_);
    }
}

} // namespace platform
