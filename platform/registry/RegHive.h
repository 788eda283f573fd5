#pragma once
// One registry hive in memory: keys by full path ("HKEY_CURRENT_USER\Software\..."),
// each with its values, and the key trees the hive marks as deleted. Names are
// UTF-8 and compared without regard to case, as the registry does.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

// Value types, with the registry's numbers.
constexpr uint32_t REG_NONE = 0;
constexpr uint32_t REG_SZ = 1;
constexpr uint32_t REG_EXPAND_SZ = 2;
constexpr uint32_t REG_BINARY = 3;
constexpr uint32_t REG_DWORD = 4;
constexpr uint32_t REG_MULTI_SZ = 7;

// The data of a value as the registry holds it: strings in UTF-16LE with their
// terminating zero, a REG_DWORD in four little-endian bytes.
struct RegValue {
    std::string name;
    uint32_t type = REG_NONE;
    std::string data;
    friend bool operator==(const RegValue&, const RegValue&) = default;
};

class RegKey {
public:
    std::string path; // as first written, with its root

    const RegValue* Find(std::string_view name) const;
    // Adds or replaces the value of the same name; false when it was there already, unchanged.
    bool Set(RegValue value);
    // False when there was no such value.
    bool Remove(std::string_view name);
    // The values in the order in which they were first set.
    std::vector<RegValue> Values() const;
    // Takes the values of another key in their order, in place of its own.
    void CopyValues(const RegKey& other);

private:
    struct Entry {
        RegValue value;
        uint64_t place;
    };
    // Keys may hold very many values: they are found by their folded name, and
    // their order is kept apart.
    std::unordered_map<std::string, Entry> byName_;
    std::map<uint64_t, std::string> order_; // place -> folded name
    uint64_t next_ = 0;
};

// The form under which names are compared: case-folded UTF-8.
std::string FoldName(std::string_view name);

// The names of a key path joined by single "\", without empty names.
std::string NormalizeKeyPath(std::string_view path);

// Value data: a string in UTF-16LE with its terminating zero; the UTF-16 units of
// data, zeros included; a REG_DWORD.
std::string StringData(std::u16string_view text);
std::u16string DataUnits(std::string_view data);
std::string DwordData(uint32_t n);
uint32_t DwordOf(std::string_view data);

std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);

class RegHive {
public:
    // The key listed at path, or none. A key that only has keys below it is not listed.
    const RegKey* FindKey(std::string_view path) const;
    // True when path is listed or has a listed key below it; the deletion marks of
    // hiding, a hive that lies over this one, leave the trees they mark out.
    bool HasKeyAtOrBelow(std::string_view path, const RegHive* hiding = nullptr) const;

    // The key listed at path, listed now when it was not.
    RegKey& AddKey(std::string_view path);
    // Removes the key at path with all keys below it; false when there was none.
    bool RemoveTree(std::string_view path);

    // Marks the tree at path as deleted, for a hive that lies over another one.
    void AddDeletion(std::string_view path);
    // True when path or a key above it is marked as deleted.
    bool IsDeleted(std::string_view path) const;
    // The folded path of the mark on folded or on a key above it; empty when there is none.
    std::string_view DeletionOver(std::string_view folded) const;

    // Keys and deletion marks in the order of their folded paths, parents first.
    const std::map<std::string, RegKey>& Keys() const { return keys_; }
    const std::map<std::string, std::string>& Deletions() const { return deletions_; }

private:
    std::map<std::string, RegKey> keys_;           // folded path -> key
    std::map<std::string, std::string> deletions_; // folded path -> path as written
};

} // namespace platform
