#pragma once
// The drawings of a corpus folder: every *.jww file below it, the extension in any
// case, in path order.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

namespace corpus {

inline bool IsJww(const std::filesystem::path& p)
{
    std::string ext = p.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".jww";
}

inline std::vector<std::filesystem::path> Drawings(const std::filesystem::path& root)
{
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.is_regular_file() && IsJww(entry.path()))
            found.push_back(entry.path());
    }
    std::sort(found.begin(), found.end());
    return found;
}

} // namespace corpus
