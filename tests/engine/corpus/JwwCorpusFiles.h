#pragma once
// The corpus folders, the folders named on the command line and then the user's
// $FOLIOSET_JWW_CORPUS when it is set, and the drawings of each: every *.jww file
// below it, the extension in any case, in path order.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <iostream>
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

inline std::vector<std::filesystem::path> Folders(int argc, char** argv, int first = 1)
{
    std::vector<std::filesystem::path> folders(argv + first, argv + argc);
    if (const char* user = std::getenv("FOLIOSET_JWW_CORPUS"); user && *user)
        folders.emplace_back(user);
    return folders;
}

// Calls visit(file, its path relative to its folder) for every drawing of every folder;
// false when a folder is not one.
template <typename Visit> bool ForEachDrawing(const std::vector<std::filesystem::path>& folders, Visit visit)
{
    for (const auto& root : folders) {
        if (!std::filesystem::is_directory(root)) {
            std::cerr << root.string() << " is not a folder\n";
            return false;
        }
        for (const auto& file : Drawings(root))
            visit(file, file.lexically_relative(root));
    }
    return true;
}

} // namespace corpus
