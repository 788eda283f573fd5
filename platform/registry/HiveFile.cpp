/*
 * Reads, locks and writes registry hive files. LoadHiveFile serves a parsed hive from a
 * process-wide, mutex-guarded cache for as long as the file's device, inode, size and modification
 * time match. Otherwise it reads and parses the file again and caches the outcome, including a
 * parse error, so a damaged file raises the same error without being reparsed until it changes.
 * THiveLock holds an exclusive flock on a sibling ".lock" file for its lifetime. ReadHiveFile
 * bypasses the cache, and WriteHiveFile replaces the file through TSafeFileWriter.
 */
#include "platform/registry/HiveFile.h"

#include "platform/runtime/InOutError.h"
#include "platform/registry/RegFile.h"
#include "platform/runtime/SafeFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// What tells one version of a file from another: a replacement is a new inode.
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    int64_t mtimeNs = 0;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

FileStamp StampOf(const struct stat& st)
{
    // Seconds are joined with nanoseconds: 2 s and 5 ns give 2000000005.
    return {st.st_dev, st.st_ino, st.st_size, int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

[[noreturn]] void RaiseFileError(const std::string& what, const std::string& file, int err)
{
    throw EHiveFileError("レジストリファイル '" + file + "' を" + what + ": " + std::strerror(err));
}

// A path component that is not a folder counts as an absent file, the same as a missing name.
bool IsMissing(int err) { return err == ENOENT || err == ENOTDIR; }

// A file descriptor, closed on every path.
struct OpenFile {
    int fd;
    ~OpenFile() { ::close(fd); }
};

// The file's bytes and stamp; none when it does not exist.
std::optional<std::pair<std::string, FileStamp>> ReadBytes(const std::string& file)
{
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (IsMissing(errno))
            return std::nullopt;
        RaiseFileError("開けません", file, errno);
    }
    OpenFile open{fd};
    struct stat st;
    // fstat on the open descriptor makes the stamp describe the bytes actually read, even if the
    // path is replaced meanwhile.
    if (::fstat(fd, &st) != 0)
        RaiseFileError("読み込めません", file, errno);
    std::string bytes;
    char buf[1 << 16];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n == 0)
            break;
        if (n < 0) {
            // A read interrupted by a signal is retried rather than reported.
            if (errno == EINTR)
                continue;
            RaiseFileError("読み込めません", file, errno);
        }
        bytes.append(buf, static_cast<size_t>(n));
    }
    return std::pair{std::move(bytes), StampOf(st)};
}

struct CachedHive {
    FileStamp stamp;
    std::shared_ptr<const RegHive> hive; // none when the file is damaged
    std::string error;
};

std::mutex cacheMutex;
std::map<std::string, CachedHive> cache;

} // namespace

std::shared_ptr<const RegHive> LoadHiveFile(const std::string& file)
{
    struct stat st;
    if (::stat(file.c_str(), &st) != 0) {
        if (IsMissing(errno))
            return std::make_shared<const RegHive>();
        RaiseFileError("開けません", file, errno);
    }
    {
        // The lock is released before reading and parsing, so other threads are not held up. Two
        // threads may then parse the same file, and the last store wins.
        std::lock_guard lock(cacheMutex);
        auto it = cache.find(file);
        if (it != cache.end() && it->second.stamp == StampOf(st)) {
            if (!it->second.hive)
                throw ERegistryException(it->second.error);
            return it->second.hive;
        }
    }
    auto read = ReadBytes(file);
    if (!read)
        return std::make_shared<const RegHive>();
    // The entry carries the stamp taken by ReadBytes, which matches the bytes parsed, not the
    // earlier stat.
    CachedHive entry{read->second, nullptr, {}};
    try {
        entry.hive = std::make_shared<const RegHive>(ParseRegFile(read->first, file));
    } catch (const ERegistryException& e) {
        entry.error = e.what();
    }
    std::lock_guard lock(cacheMutex);
    // A damaged file is cached with its message, so later calls raise it without parsing.
    cache[file] = entry;
    if (!entry.hive)
        throw ERegistryException(entry.error);
    return entry.hive;
}

THiveLock::THiveLock(const std::string& file)
{
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
    if (ec)
        RaiseFileError("作成できません", file, ec.value());
    std::string lockFile = file + ".lock";
    fd_ = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd_ < 0)
        RaiseFileError("ロックできません", lockFile, errno);
    // flock blocks until the lock is free. On any error other than EINTR the descriptor is closed
    // here, because a throwing constructor never reaches the destructor.
    while (::flock(fd_, LOCK_EX) != 0) {
        if (errno != EINTR) {
            int err = errno;
            ::close(fd_);
            RaiseFileError("ロックできません", lockFile, err);
        }
    }
}

THiveLock::~THiveLock()
{
    ::close(fd_); // closing releases the lock
}

RegHive ReadHiveFile(const std::string& file)
{
    auto read = ReadBytes(file);
    return read ? ParseRegFile(read->first, file) : RegHive();
}

void WriteHiveFile(const std::string& file, const RegHive& hive)
{
    std::string text = FormatRegFile(hive);
    try {
        TSafeFileWriter writer(file);
        writer.BlockWrite(text.data(), text.size());
        writer.Commit();
    } catch (const EInOutError& e) {
        // I/O failures are turned into EHiveFileError, which keeps the file name and the cause.
        throw EHiveFileError("レジストリファイル '" + file + "' を書き込めません: " + e.Cause());
    }
}

} // namespace platform
