/*
 * Keeps registry keys and values in memory under case-folded names, along with the byte encodings
 * the registry uses for value data. A hive maps each folded key path to a RegKey, and each folded
 * path of a deletion mark to that path as written. Both maps are ordered, so a key's subtree is
 * one run of entries starting at the path plus "\"; the tree scans and erases rely on this. A
 * RegKey finds values by folded name in a hash map and keeps their first-set order in a second map
 * keyed by a growing counter, so both maps must change together. DeletionOver lets one hive hide
 * trees of another in HasKeyAtOrBelow.
 */
#include "platform/registry/RegHive.h"

#include <QString>

#include <algorithm>

namespace platform {
namespace {

// Erases every entry strictly below folded path; true when there was one.
template <typename Map>
bool EraseBelow(Map& map, const std::string& folded)
{
    // The trailing "\" keeps siblings out: below "a\b" lies "a\b\c" but not "a\bc", which also
    // starts with "a\b".
    std::string prefix = folded + '\\';
    // Every key of the subtree sorts at or after the prefix and they lie together, so the scan
    // stops at the first key that lacks it.
    auto first = map.lower_bound(prefix);
    auto last = first;
    while (last != map.end() && last->first.starts_with(prefix))
        ++last;
    bool any = first != last;
    map.erase(first, last);
    return any;
}

bool IsAscii(std::string_view s)
{
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

} // namespace

std::string FoldName(std::string_view name)
{
    // Most names are ASCII; they need no trip through Unicode.
    if (IsAscii(name)) {
        std::string out(name);
        std::transform(out.begin(), out.end(), out.begin(), AsciiLower);
        return out;
    }
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())).toCaseFolded().toStdString();
}

std::string NormalizeKeyPath(std::string_view path)
{
    std::string out;
    // The loop runs once more after the last "\" (start may equal the size) so the final name is
    // taken, and find's npos is clamped to the size. Empty names from doubled, leading or trailing
    // "\" are dropped: "\A\\B\" gives "A\B".
    for (size_t start = 0; start <= path.size();) {
        size_t end = std::min(path.find('\\', start), path.size());
        if (end > start)
            out.append(out.empty() ? "" : "\\").append(path.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

std::string StringData(std::u16string_view text)
{
    std::string out;
    // Two bytes per unit plus a two-byte zero terminator: "Hi" becomes H,0,i,0,0,0.
    out.reserve(2 * text.size() + 2);
    for (char16_t c : text) {
        out += static_cast<char>(c & 0xFF);
        out += static_cast<char>(c >> 8);
    }
    out.append(2, '\0');
    return out;
}

std::u16string DataUnits(std::string_view data)
{
    // An odd last byte is dropped; zeros, the terminator among them, are kept as units.
    std::u16string units(data.size() / 2, u'\0');
    for (size_t i = 0; i < units.size(); ++i) {
        units[i] = static_cast<char16_t>(static_cast<unsigned char>(data[2 * i]) |
                                         (static_cast<unsigned char>(data[2 * i + 1]) << 8));
    }
    return units;
}

std::string DwordData(uint32_t n)
{
    std::string out(4, '\0');
    // Low byte first: 0x01020304 becomes 04 03 02 01.
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<char>((n >> (8 * i)) & 0xFF);
    return out;
}

uint32_t DwordOf(std::string_view data)
{
    uint32_t n = 0;
    // Walks from the last of at most four bytes down to the first, so 04 03 02 01 gives
    // 0x01020304; shorter data yields a smaller number, and bytes past four are ignored.
    for (size_t i = std::min<size_t>(data.size(), 4); i-- > 0;)
        n = (n << 8) | static_cast<unsigned char>(data[i]);
    return n;
}

std::u16string Utf8ToUtf16(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())).toStdU16String();
}

std::string Utf16ToUtf8(std::u16string_view utf16)
{
    return QString::fromUtf16(utf16.data(), static_cast<qsizetype>(utf16.size())).toStdString();
}

const RegValue* RegKey::Find(std::string_view name) const
{
    auto it = byName_.find(FoldName(name));
    return it == byName_.end() ? nullptr : &it->second.value;
}

bool RegKey::Set(RegValue value)
{
    // Lookups use the folded name, so "Path" and "PATH" are the same value.
    std::string folded = FoldName(value.name);
    auto it = byName_.find(folded);
    if (it == byName_.end()) {
        // A new value takes the next place and so comes last in Values; next_ only grows, so a
        // removed and re-added name goes to the end.
        order_.emplace(next_, folded);
        byName_.emplace(std::move(folded), Entry{std::move(value), next_++});
        return true;
    }
    RegValue& old = it->second.value;
    // Nothing changes when type and data match, which lets callers skip a write.
    if (old.type == value.type && old.data == value.data)
        return false;
    // The name keeps the spelling it was first given, as in the registry.
    old.type = value.type;
    old.data = std::move(value.data);
    return true;
}

bool RegKey::Remove(std::string_view name)
{
    auto it = byName_.find(FoldName(name));
    if (it == byName_.end())
        return false;
    // Both maps are kept in step: the place is dropped with the entry.
    order_.erase(it->second.place);
    byName_.erase(it);
    return true;
}

std::vector<RegValue> RegKey::Values() const
{
    std::vector<RegValue> values;
    values.reserve(order_.size());
    // Places come out ascending, and each folded name in order_ is also in byName_, so at() finds
    // it.
    for (const auto& [place, folded] : order_)
        values.push_back(byName_.at(folded).value);
    return values;
}

void RegKey::CopyValues(const RegKey& other)
{
    // The whole state is replaced, counter included, so values set later still come after the
    // copied ones.
    byName_ = other.byName_;
    order_ = other.order_;
    next_ = other.next_;
}

const RegKey* RegHive::FindKey(std::string_view path) const
{
    auto it = keys_.find(FoldName(path));
    return it == keys_.end() ? nullptr : &it->second;
}

bool RegHive::HasKeyAtOrBelow(std::string_view path, const RegHive* hiding) const
{
    const std::string folded = FoldName(path);
    // With no hiding hive nothing is hidden: the lambda gives an empty view.
    auto hiddenBy = [&](const std::string& key) { return hiding ? hiding->DeletionOver(key) : std::string_view(); };
    auto it = keys_.find(folded);
    if (it != keys_.end() && hiddenBy(it->first).empty())
        return true;
    const std::string prefix = folded + '\\';
    it = keys_.lower_bound(prefix);
    while (it != keys_.end() && it->first.starts_with(prefix)) {
        std::string_view mark = hiddenBy(it->first);
        if (mark.empty())
            return true;
        // Nothing below the mark shows: go on after its tree, whatever its size. The
        // keys that start with the mark and "\\" are all those up to the mark and "]".
        it = mark.size() < it->first.size() ? keys_.lower_bound(std::string(mark) + ']') : std::next(it);
    }
    return false;
}

RegKey& RegHive::AddKey(std::string_view path)
{
    // try_emplace lists the key once; a later call with another spelling finds it and leaves path
    // as first written.
    auto [it, added] = keys_.try_emplace(FoldName(path));
    if (added)
        it->second.path = std::string(path);
    return it->second;
}

bool RegHive::RemoveTree(std::string_view path)
{
    std::string folded = FoldName(path);
    bool removed = keys_.erase(folded) > 0;
    // The subtree is erased even when the key itself is not listed, since a key may exist only
    // through keys below it.
    return EraseBelow(keys_, folded) || removed;
}

void RegHive::AddDeletion(std::string_view path)
{
    // A mark on the path or on any key above already covers it, so adding another would only nest
    // marks.
    if (IsDeleted(path))
        return;
    // A mark on a tree makes the marks inside it needless.
    std::string folded = FoldName(path);
    EraseBelow(deletions_, folded);
    deletions_.emplace(std::move(folded), std::string(path));
}

bool RegHive::IsDeleted(std::string_view path) const
{
    return !deletions_.empty() && !DeletionOver(FoldName(path)).empty();
}

std::string_view RegHive::DeletionOver(std::string_view folded) const
{
    if (deletions_.empty())
        return {};
    // Tries each ancestor from the shortest down, then the path itself, so the topmost mark wins:
    // with a mark only at "a", "a\b\c" gives "a".
    for (size_t end = folded.find('\\'); end != std::string_view::npos; end = folded.find('\\', end + 1)) {
        if (auto it = deletions_.find(std::string(folded.substr(0, end))); it != deletions_.end())
            return it->first;
    }
    auto it = deletions_.find(std::string(folded));
    return it == deletions_.end() ? std::string_view() : std::string_view(it->first);
}

} // namespace platform
