#include "platform/runtime/ByteFile.h"

#include "platform/runtime/InOutError.h"

#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sys/stat.h>

static_assert(std::endian::native == std::endian::little, "the file formats are little-endian");

namespace platform {

void TByteFile::Reset(const std::string& path)
{
    Close();
    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!f)
        RaiseLastOSError(errno, path);
    // Only a regular file tells its size; a folder opens here, but is no file to read.
    struct stat st;
    if (::fstat(::fileno(f.get()), &st) != 0)
        RaiseLastOSError(errno, path);
    if (S_ISDIR(st.st_mode))
        RaiseLastOSError(EISDIR, path);
    std::vector<unsigned char> data;
    if (S_ISREG(st.st_mode))
        data.reserve(static_cast<size_t>(st.st_size));
    unsigned char buf[1 << 16];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f.get())) > 0)
        data.insert(data.end(), buf, buf + n);
    if (std::ferror(f.get()))
        RaiseLastOSError(errno ? errno : EIO, path);
    data_ = std::move(data);
    pos_ = 0;
    open_ = true;
}

void TByteFile::Close()
{
    data_.clear();
    data_.shrink_to_fit();
    pos_ = 0;
    open_ = false;
}

void TByteFile::BlockRead(void* buf, size_t n)
{
    if (n > Remaining()) {
        pos_ = data_.size();
        throw EInOutError(kErrEndOfFile);
    }
    std::memcpy(buf, data_.data() + pos_, n);
    pos_ += n;
}

void TByteFile::Skip(size_t n)
{
    if (n > Remaining()) {
        pos_ = data_.size();
        throw EInOutError(kErrEndOfFile);
    }
    pos_ += n;
}

} // namespace platform
