/*
 * Implements the class library's registry objects on top of RegStore. It converts CP932 names and
 * paths to UTF-8 at the boundary, and value data between CP932 text and the registry's UTF-16LE
 * and DWORD encodings. A TRegistry holds the open key's UTF-8 path and a read-only flag; paths
 * resolve against it, value reads and writes need it, and every write goes straight to the store.
 * Failures raise ERegistryException, with the name in UTF-8 set into a message format.
 */
#include "platform/registry/Registry.h"

#include "platform/Cp932.h"

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

[[noreturn]] void Raise(const char* format, const std::string& name)
{
    std::string text = format;
    // Only the first "%s" is replaced; each format here holds exactly one.
    text.replace(text.find("%s"), 2, Cp932ToUtf8(name));
    throw ERegistryException(text);
}

constexpr const char* kReadFailed = "'%s' の取得に失敗しました";
constexpr const char* kBadType = "'%s' のデータ型が不正です";
constexpr const char* kWriteFailed = "'%s' の設定に失敗しました";

} // namespace

std::string TRegistry::Resolve(const std::string& key) const
{
    // The CP932 path becomes UTF-8 first: a second byte of CP932 can be a "\".
    std::string path = Cp932ToUtf8(key);
    // A relative path is joined to the open key, and normalizing then drops the leading "\" of an
    // absolute one: with "Software\App" open, "Sub" gives "Software\App\Sub" and "\Other" gives
    // "Other".
    if (!path.starts_with('\\') && current_)
        path = *current_ + '\\' + path;
    return NormalizeKeyPath(path);
}

bool TRegistry::OpenKey(const std::string& key, bool canCreate)
{
    std::string path = Resolve(key);
    // The open key changes only on success, and a key opened here is writable again.
    if (!(canCreate ? store_.CreateKey(path) : store_.KeyExists(path)))
        return false;
    current_ = path;
    readOnly_ = false;
    return true;
}

bool TRegistry::OpenKeyReadOnly(const std::string& key)
{
    std::string path = Resolve(key);
    if (!store_.KeyExists(path))
        return false;
    current_ = path;
    readOnly_ = true;
    return true;
}

void TRegistry::CloseKey()
{
    current_.reset();
    readOnly_ = false;
}

bool TRegistry::KeyExists(const std::string& key) const { return store_.KeyExists(Resolve(key)); }

std::string TRegistry::CurrentPath() const { return current_ ? Utf8ToCp932(*current_) : std::string(); }

std::optional<RegValue> TRegistry::Value(const std::string& name) const
{
    if (!current_)
        return std::nullopt;
    return store_.FindValue(*current_, Cp932ToUtf8(name));
}

bool TRegistry::ValueExists(const std::string& name) const { return Value(name).has_value(); }

std::string TRegistry::ReadString(const std::string& name) const
{
    std::optional<RegValue> v = Value(name);
    if (!v)
        return {};
    if (v->type != REG_SZ && v->type != REG_EXPAND_SZ)
        Raise(kBadType, name);
    std::u16string text = DataUnits(v->data);
    // The text ends at the first zero unit, so the terminator and anything after it are dropped.
    return Utf16ToCp932(text.substr(0, text.find(u'\0')));
}

int32_t TRegistry::ReadInteger(const std::string& name) const
{
    std::optional<RegValue> v = Value(name);
    if (!v)
        Raise(kReadFailed, name);
    // Exactly four bytes are required; a REG_DWORD of any other size counts as of another type.
    if (v->type != REG_DWORD || v->data.size() != 4)
        Raise(kBadType, name);
    return static_cast<int32_t>(DwordOf(v->data));
}

int TRegistry::ReadBinaryData(const std::string& name, void* buffer, int bufSize) const
{
    std::optional<RegValue> v = Value(name);
    if (!v)
        return 0;
    bool text = v->type == REG_SZ || v->type == REG_EXPAND_SZ || v->type == REG_DWORD;
    // A negative bufSize counts as zero, so any non-empty data then raises.
    if (text || v->data.size() > static_cast<size_t>(std::max(bufSize, 0)))
        Raise(kBadType, name);
    std::memcpy(buffer, v->data.data(), v->data.size());
    return static_cast<int>(v->data.size());
}

void TRegistry::Put(const std::string& name, uint32_t type, std::string data)
{
    // SetValue gives false when the open key no longer exists, for instance after it was deleted.
    if (!current_ || readOnly_ || !store_.SetValue(*current_, {Cp932ToUtf8(name), type, std::move(data)}))
        Raise(kWriteFailed, name);
}

void TRegistry::WriteString(const std::string& name, const std::string& value)
{
    Put(name, REG_SZ, StringData(Utf8ToUtf16(Cp932ToUtf8(value))));
}

void TRegistry::WriteInteger(const std::string& name, int32_t value)
{
    // The bits are kept: -1 is stored as FF FF FF FF.
    Put(name, REG_DWORD, DwordData(static_cast<uint32_t>(value)));
}

void TRegistry::WriteBinaryData(const std::string& name, const void* buffer, int bufSize)
{
    if (bufSize < 0)
        Raise(kWriteFailed, name);
    Put(name, REG_BINARY, std::string(static_cast<const char*>(buffer), static_cast<size_t>(bufSize)));
}

bool TRegistry::DeleteKey(const std::string& key)
{
    return store_.DeleteKey(Resolve(key));
}

TRegIniFile::TRegIniFile(const std::string& fileName)
{
    // Nothing is open yet, so fileName resolves from the root whether or not it starts with "\".
    if (!OpenKey(fileName, true))
        throw ERegistryException("キー '" + Cp932ToUtf8(fileName) + "' を作成できません");
}

void TRegIniFile::EraseSection(const std::string& section) { DeleteKey(section); }

} // namespace platform
