#pragma once
// Where the registry's HKEY_CURRENT_USER lives: the program's own hive file, which
// takes every change, over Wine's user hive, which is only read. A key that the
// own hive lacks is read from Wine's; a key tree that was deleted stays hidden there.
// Paths are UTF-8 names below HKEY_CURRENT_USER with "\" between them ("" is the root).
#include "platform/registry/RegHive.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class RegStore {
public:
    // The files that the environment names now: FOLIOSET_REGISTRY, else
    // $XDG_CONFIG_HOME/Quillfen/registry.reg; $WINEPREFIX/user.reg (~/.config, ~/.wine by default).
    RegStore();

    const std::string& OwnFile() const { return ownFile_; }
    const std::string& WineFile() const { return wineFile_; }

    // Reads see the files as they are at the call; a file that cannot be read or
    // understood raises ERegistryException.
    bool KeyExists(std::string_view path) const;
    std::optional<RegValue> FindValue(std::string_view path, std::string_view name) const;

    // Every change is applied to the own file as it is under its lock and written
    // anew atomically (within a TRegistryBatch: to the batch's hive, written at its
    // Commit); a change that the file cannot take raises ERegistryException.
    // Lists the key at path unless it exists; false when the file cannot be written,
    // as a key without the right to create it.
    bool CreateKey(std::string_view path);
    // Sets a value of the existing key at path; false when there is no such key.
    bool SetValue(std::string_view path, RegValue value);
    // Deletes the key at path with everything below it; false when there was none
    // and for the root, which cannot be deleted.
    bool DeleteKey(std::string_view path);

private:
    template <typename Change>
    void Modify(Change change);
    std::shared_ptr<const RegHive> WineHive() const;
    std::shared_ptr<const RegHive> OwnHive() const;
    bool ExistsIn(const RegHive& own, const std::string& full) const;

    std::string ownFile_;
    std::string wineFile_;
};

} // namespace platform
