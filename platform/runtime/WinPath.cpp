#include "platform/runtime/WinPath.h"

#include "platform/Cp932.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace platform {
namespace {

// A full path taken apart: its root ("/" or a drive such as "C:") and its names,
// with "." and ".." already applied.
struct SplitPath {
    std::string Root;
    std::vector<std::string> Names;
};

bool HasDrive(std::string_view p)
{
    auto letter = static_cast<unsigned char>(p.size() >= 2 ? p[0] : 0);
    return ((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z')) && p[1] == ':';
}

// Appends the names of a relative path to names, applying "." and ".."; ".." at
// the root stays at the root, as the file systems do.
void AppendNames(std::vector<std::string>& names, std::string_view rel)
{
    size_t pos = 0;
    while (pos <= rel.size()) {
        size_t end = std::min(rel.find('/', pos), rel.size());
        std::string_view name = rel.substr(pos, end - pos);
        if (name == "..") {
            if (!names.empty())
                names.pop_back();
        } else if (!name.empty() && name != ".") {
            names.emplace_back(name);
        }
        pos = end + 1;
    }
}

SplitPath Split(std::string_view path)
{
    if (!IsFullLocalPath(path)) {
        SplitPath s = Split(std::filesystem::current_path().string());
        AppendNames(s.Names, path);
        return s;
    }
    const size_t rootLength = HasDrive(path) ? 2 : 1;
    SplitPath s{std::string(path.substr(0, rootLength)), {}};
    AppendNames(s.Names, path.substr(rootLength));
    return s;
}

std::string Join(const std::vector<std::string>& names, size_t from)
{
    std::string out;
    for (size_t i = from; i < names.size(); ++i) {
        if (i > from)
            out += '/';
        out += names[i];
    }
    return out;
}

} // namespace

std::string WinToLocalPath(std::string_view winPath)
{
    // Decode first: a CP932 trail byte may be 0x5C, which is no separator.
    std::string local = Cp932ToUtf8(winPath);
    std::replace(local.begin(), local.end(), '\\', '/');
    return local;
}

std::optional<std::string> LocalToWinPath(std::string_view localPath)
{
    std::string slashes(localPath);
    std::replace(slashes.begin(), slashes.end(), '/', '\\');
    std::string win = Utf8ToCp932(slashes);
    if (WinToLocalPath(win) != localPath)
        return std::nullopt;
    return win;
}

bool IsFullLocalPath(std::string_view localPath)
{
    return localPath.starts_with('/') || HasDrive(localPath);
}

std::optional<std::string> RelativeLocalPath(std::string_view file, std::string_view folder)
{
    SplitPath f = Split(file);
    SplitPath d = Split(folder);
    if (f.Root != d.Root || f.Names.empty())
        return std::nullopt;
    // Shared folders only: the file's last name is the file itself.
    size_t shared = 0;
    while (shared < d.Names.size() && shared + 1 < f.Names.size() && d.Names[shared] == f.Names[shared])
        ++shared;
    std::string rel;
    for (size_t i = shared; i < d.Names.size(); ++i)
        rel += "../";
    return rel + Join(f.Names, shared);
}

std::string ExpandLocalPath(std::string_view path, std::string_view folder)
{
    if (IsFullLocalPath(path))
        return std::string(path);
    SplitPath s = Split(folder);
    AppendNames(s.Names, path);
    std::string root = s.Root == "/" ? "/" : s.Root + "/";
    return root + Join(s.Names, 0);
}

} // namespace platform
