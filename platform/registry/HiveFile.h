#pragma once
// A hive file on disk: read through a cache that notices every replacement of the
// file, changed only under a lock file beside it and replaced atomically.
#include "platform/registry/RegHive.h"
#include "platform/registry/RegistryError.h"

#include <memory>
#include <string>

namespace platform {

// The file cannot be read or written (as opposed to understood).
class EHiveFileError : public ERegistryException {
public:
    using ERegistryException::ERegistryException;
};

// The hive in file as it is now; an absent file holds an empty hive. Raises
// EHiveFileError, or ERegistryException for a damaged file.
std::shared_ptr<const RegHive> LoadHiveFile(const std::string& file);

// The right to change file, shared with every process: an exclusive flock on
// file + ".lock", created with the file's folder when missing. Raises EHiveFileError.
class THiveLock {
public:
    explicit THiveLock(const std::string& file);
    ~THiveLock();
    THiveLock(const THiveLock&) = delete;
    THiveLock& operator=(const THiveLock&) = delete;

private:
    int fd_ = -1;
};

// Reads file afresh, past the cache, as a change under the lock needs it.
RegHive ReadHiveFile(const std::string& file);

// Replaces file by hive at once: a crash leaves the old file or the new one.
void WriteHiveFile(const std::string& file, const RegHive& hive);

} // namespace platform
