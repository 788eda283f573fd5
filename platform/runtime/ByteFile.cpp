#include "platform/runtime/ByteFile.h"

#include "platform/runtime/InOutError.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

static_assert(std::endian::native == std::endian::little, "the file formats are little-endian");

namespace platform {
namespace {

// Small enough to stay in the processor's cache while it is parsed.
constexpr size_t kWindowBytes = 256 * 1024;

// A read that is tried again when a signal interrupts it; -1 with errno on failure.
template <typename Read>
ssize_t Retrying(Read read)
{
    ssize_t got;
    do
        got = read();
    while (got < 0 && errno == EINTR);
    return got;
}

} // namespace

void TByteFile::Reset(const std::string& path)
{
    Close();
    path_ = path;
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0)
        RaiseLastOSError(errno, path);
    // Only a regular file tells its size; a folder opens here, but is no file to read.
    struct stat st;
    const int statError = ::fstat(fd_, &st) != 0 ? errno : S_ISDIR(st.st_mode) ? EISDIR : 0;
    if (statError != 0) {
        Close();
        RaiseLastOSError(statError, path);
    }
    if (S_ISREG(st.st_mode)) {
        size_ = static_cast<size_t>(st.st_size);
        window_.resize(std::min(size_, kWindowBytes));
    } else {
        ReadWhole();
    }
    open_ = true;
}

// A device or pipe that tells no size is taken whole, up to its end.
void TByteFile::ReadWhole()
{
    for (;;) {
        const size_t have = window_.size();
        window_.resize(have + kWindowBytes);
        const ssize_t got = Retrying([&] { return ::read(fd_, window_.data() + have, kWindowBytes); });
        if (got < 0) {
            const int error = errno;
            Close();
            RaiseLastOSError(error, path_);
        }
        window_.resize(have + static_cast<size_t>(got));
        if (got == 0)
            break;
    }
    size_ = windowLen_ = window_.size();
}

void TByteFile::Close()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    window_.clear();
    window_.shrink_to_fit();
    windowPos_ = windowLen_ = pos_ = size_ = 0;
    open_ = false;
}

// Moves the window to the position; a file that ends before the size it told ends there.
void TByteFile::Refill()
{
    const size_t n = std::min(window_.size(), size_ - pos_);
    const ssize_t got = Retrying([&] { return ::pread(fd_, window_.data(), n, static_cast<off_t>(pos_)); });
    if (got < 0)
        RaiseLastOSError(errno, path_);
    windowPos_ = pos_;
    windowLen_ = static_cast<size_t>(got);
    if (got == 0) {
        size_ = pos_;
        RaiseEndOfFile();
    }
}

void TByteFile::RaiseEndOfFile()
{
    pos_ = size_;
    throw EInOutError(kErrEndOfFile);
}

void TByteFile::BlockRead(void* buf, size_t n)
{
    if (n > Remaining())
        RaiseEndOfFile();
    auto* into = static_cast<unsigned char*>(buf);
    while (n > 0) {
        if (pos_ >= windowPos_ + windowLen_)
            Refill();
        const size_t take = std::min(n, windowPos_ + windowLen_ - pos_);
        std::memcpy(into, window_.data() + (pos_ - windowPos_), take);
        pos_ += take;
        into += take;
        n -= take;
    }
}

void TByteFile::Skip(size_t n)
{
    if (n > Remaining())
        RaiseEndOfFile();
    pos_ += n;
}

} // namespace platform
