#pragma once
// A run of registry changes written at once. While a TRegistryBatch lives, the
// changes that the registry objects of its thread make to the own hive are held in
// memory under the hive's lock, seen by their reads, and reach the file in one
// replacement at Commit; a batch ended without Commit drops them.
#include "platform/registry/HiveFile.h"
#include "platform/registry/RegHive.h"

#include <optional>
#include <string>

namespace platform {

// The own hive of a batch with its changes.
struct TPendingHive {
    RegHive Hive;
    bool Changed = false;
};

class TRegistryBatch {
public:
    // Locks and reads the own hive that the environment names now; raises EHiveFileError
    // when the file cannot be locked or read, ERegistryException when it cannot be understood.
    // One batch at a time in a thread.
    TRegistryBatch();
    ~TRegistryBatch();
    TRegistryBatch(const TRegistryBatch&) = delete;
    TRegistryBatch& operator=(const TRegistryBatch&) = delete;

    // Ends the batch, writing the hive once when it was changed; raises EHiveFileError
    // (the file then as it was) or ERegistryException.
    void Commit();

    // The hive that this thread's batch holds for file; none outside a batch.
    static TPendingHive* Pending(const std::string& file);

private:
    std::string file_;
    std::optional<THiveLock> lock_;
    TPendingHive pending_;
};

} // namespace platform
