#pragma once
// The class library's registry objects on HKEY_CURRENT_USER, kept in hive files
// (see RegStore.h). Key paths and names are CP932 with "\" between names and are
// compared without regard to case; a path that starts with "\" is taken from the
// root, any other one from the open key (or from the root when none is open).
// Every change reaches the file at once. Errors raise ERegistryException.
#include "platform/registry/RegStore.h"
#include "platform/registry/RegistryError.h"

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

class TRegistry {
public:
    TRegistry() = default;

    // Opens key, creating it when canCreate is set; false when it does not exist
    // (or cannot be created), and the open key stays as it was.
    bool OpenKey(const std::string& key, bool canCreate);
    // Opens an existing key for reading only; writes to it raise.
    bool OpenKeyReadOnly(const std::string& key);
    void CloseKey();
    bool KeyExists(const std::string& key) const;
    // The open key's path from the root, without a leading "\"; '' when none is open.
    std::string CurrentPath() const;

    // Values of the open key. ReadString gives '' for a missing value; ReadInteger
    // raises "'name' の取得に失敗しました" for a missing one; a value of another type
    // raises "'name' のデータ型が不正です".
    bool ValueExists(const std::string& name) const;
    std::string ReadString(const std::string& name) const;
    int32_t ReadInteger(const std::string& name) const;
    // Copies the value into buffer and gives its size, 0 for a missing value; a
    // value larger than bufSize counts as of another type.
    int ReadBinaryData(const std::string& name, void* buffer, int bufSize) const;

    // Without an open key, on a key opened read-only or on one deleted meanwhile:
    // "'name' の設定に失敗しました".
    void WriteString(const std::string& name, const std::string& value);
    void WriteInteger(const std::string& name, int32_t value);
    void WriteBinaryData(const std::string& name, const void* buffer, int bufSize);

    // Deletes key with all keys and values below it; false when it did not exist.
    bool DeleteKey(const std::string& key);

private:
    std::string Resolve(const std::string& key) const;
    std::optional<RegValue> Value(const std::string& name) const;
    void Put(const std::string& name, uint32_t type, std::string data);

    RegStore store_;
    std::optional<std::string> current_; // UTF-8 path of the open key
    bool readOnly_ = false;
};

// The registry in the manner of an ini file: a key as the file, its subkeys as sections.
class TRegIniFile : public TRegistry {
public:
    // Opens fileName, a key path, creating it when absent; raises when it cannot.
    explicit TRegIniFile(const std::string& fileName);
    // Deletes the subkey section with everything below it; nothing when there is none.
    void EraseSection(const std::string& section);
};

} // namespace platform
