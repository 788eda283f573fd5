#include "platform/registry/RegBatch.h"

#include "platform/registry/RegStore.h"

#include <stdexcept>

namespace platform {
namespace {

thread_local TRegistryBatch* active = nullptr;

// A second batch would wait for ever on the lock that the first one holds.
std::string OwnFileOfNewBatch()
{
    if (active)
        throw std::logic_error("a registry batch is already running");
    return RegStore().OwnFile();
}

} // namespace

TRegistryBatch::TRegistryBatch() : file_(OwnFileOfNewBatch())
{
    lock_.emplace(file_);
    pending_.Hive = ReadHiveFile(file_);
    active = this;
}

TRegistryBatch::~TRegistryBatch()
{
    if (active == this)
        active = nullptr;
}

void TRegistryBatch::Commit()
{
    if (active != this)
        return;
    active = nullptr;
    if (pending_.Changed)
        WriteHiveFile(file_, pending_.Hive);
    lock_.reset(); // the changes after the batch take the lock of their own
}

TPendingHive* TRegistryBatch::Pending(const std::string& file)
{
    return active && active->file_ == file ? &active->pending_ : nullptr;
}

} // namespace platform
