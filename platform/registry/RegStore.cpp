/*
 * Serves reads and changes of HKEY_CURRENT_USER from two hive files: the program's own, which
 * takes every change, and Wine's user hive, which is read but never written. Reads consult the own
 * hive first and fall back to Wine's unless a deletion mark in the own hive covers the path.
 * Changes pass through Modify. It applies them either to a pending batch's hive or to a freshly
 * read copy of the own file under its lock, writing that copy back only when the change reports it
 * altered something.
 */
#include "platform/registry/RegStore.h"

#include "platform/registry/HiveFile.h"
#include "platform/registry/RegBatch.h"
#include "platform/registry/RegFile.h"

#include <QDir>

#include <cstdlib>

namespace platform {
namespace {

std::string Env(const char* name)
{
    const char* v = std::getenv(name);
    return v ? v : "";
}

std::string HomeFolder() { return QDir::homePath().toStdString(); }

std::string OwnFileFromEnvironment()
{
    std::string file = Env("FOLIOSET_REGISTRY");
    if (!file.empty())
        return file;
    std::string config = Env("XDG_CONFIG_HOME");
    if (config.empty() || config[0] != '/') // a relative folder is to be ignored
        config = HomeFolder() + "/.config";
    return config + "/Quillfen/registry.reg";
}

std::string WineFileFromEnvironment()
{
    std::string prefix = Env("WINEPREFIX");
    if (prefix.empty())
        prefix = HomeFolder() + "/.wine";
    return prefix + "/user.reg";
}

// The full path of a key below HKEY_CURRENT_USER.
std::string Full(std::string_view path)
{
    // The empty path is the root itself, so no "\" is added.
    std::string full(kCurrentUserRoot);
    if (!path.empty())
        full.append("\\").append(path);
    return full;
}

} // namespace

RegStore::RegStore() : ownFile_(OwnFileFromEnvironment()), wineFile_(WineFileFromEnvironment()) {}

std::shared_ptr<const RegHive> RegStore::WineHive() const { return LoadHiveFile(wineFile_); }

std::shared_ptr<const RegHive> RegStore::OwnHive() const
{
    // A batch's hive lives as long as the batch: shared without an owner.
    if (const TPendingHive* pending = TRegistryBatch::Pending(ownFile_))
        return std::shared_ptr<const RegHive>(std::shared_ptr<void>(), &pending->Hive);
    return LoadHiveFile(ownFile_);
}

bool RegStore::ExistsIn(const RegHive& own, const std::string& full) const
{
    // Keys the own hive lists show even under its own deletion marks, so a tree created again
    // after a delete is seen; only past this point do the marks hide Wine's keys.
    if (full == kCurrentUserRoot || own.HasKeyAtOrBelow(full))
        return true;
    if (own.IsDeleted(full))
        return false;
    return WineHive()->HasKeyAtOrBelow(full, &own);
}

bool RegStore::KeyExists(std::string_view path) const { return ExistsIn(*OwnHive(), Full(path)); }

std::optional<RegValue> RegStore::FindValue(std::string_view path, std::string_view name) const
{
    std::string full = Full(path);
    auto valueIn = [&](const RegKey* key) -> std::optional<RegValue> {
        const RegValue* value = key ? key->Find(name) : nullptr;
        return value ? std::optional(*value) : std::nullopt;
    };
    std::shared_ptr<const RegHive> own = OwnHive();
    // Once the own hive lists a key, its values alone answer, since a key first changed here took
    // along Wine's values.
    if (const RegKey* key = own->FindKey(full))
        return valueIn(key);
    if (own->IsDeleted(full))
        return std::nullopt;
    return valueIn(WineHive()->FindKey(full));
}

template <typename Change>
void RegStore::Modify(Change change)
{
    if (TPendingHive* pending = TRegistryBatch::Pending(ownFile_)) {
        // Changed accumulates over the batch so that its commit knows whether to write.
        pending->Changed |= change(pending->Hive);
        return;
    }
    THiveLock lock(ownFile_);
    // Another process may have changed the file since it was last read.
    RegHive own = ReadHiveFile(ownFile_);
    if (change(own))
        WriteHiveFile(ownFile_, own);
}

bool RegStore::CreateKey(std::string_view path)
{
    std::string full = Full(path);
    // A check without the lock spares the lock and write for a key that exists; it is repeated
    // under the lock because another process may have created the key meanwhile.
    if (KeyExists(path))
        return true;
    try {
        Modify([&](RegHive& own) {
            if (ExistsIn(own, full))
                return false;
            own.AddKey(full);
            return true;
        });
    } catch (const EHiveFileError&) {
        return false;
    }
    return true;
}

bool RegStore::SetValue(std::string_view path, RegValue value)
{
    std::string full = Full(path);
    bool exists = false;
    Modify([&](RegHive& own) {
        exists = ExistsIn(own, full);
        if (!exists)
            return false;
        bool listed = own.FindKey(full) != nullptr;
        RegKey& key = own.AddKey(full);
        // A key first changed here takes along the values that Wine's hive gave it.
        if (!listed && !own.IsDeleted(full)) {
            if (const RegKey* wine = WineHive()->FindKey(full))
                key.CopyValues(*wine);
        }
        // A newly listed key must be written even when the value equals the one copied from Wine's
        // hive.
        return key.Set(std::move(value)) || !listed;
    });
    return exists;
}

bool RegStore::DeleteKey(std::string_view path)
{
    if (path.empty())
        return false; // the root stays
    std::string full = Full(path);
    bool existed = false;
    Modify([&](RegHive& own) {
        // Existence is taken before the tree is removed, and that is what the caller gets, not
        // whether the file changed.
        existed = ExistsIn(own, full);
        bool changed = own.RemoveTree(full);
        // Wine's hive is never written: a mark in the own hive hides its tree.
        if (!own.IsDeleted(full) && WineHive()->HasKeyAtOrBelow(full)) {
            // AddDeletion also drops any marks below this one.
            own.AddDeletion(full);
            changed = true;
        }
        return changed;
    });
    return existed;
}

} // namespace platform
