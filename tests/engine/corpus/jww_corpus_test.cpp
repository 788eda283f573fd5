// Reads every JWW drawing below the folder $FOLIOSET_JWW_CORPUS and prints what each
// holds; fails when a drawing is refused or its reading raises an error.
#include "engine/jwwunit.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool IsJww(const fs::path& p)
{
    std::string ext = p.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".jww";
}

std::vector<fs::path> Drawings(const fs::path& root)
{
    std::vector<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file() && IsJww(entry.path()))
            found.push_back(entry.path());
    }
    std::sort(found.begin(), found.end());
    return found;
}

void PrintModel(const std::string& name)
{
    std::cout << name << ": version " << JwwHeader.Version << " sen " << SenArr.size() << " enko " << EnkoArr.size()
              << " ten " << TenArr.size() << " moji " << MojiArr.size() << " solid " << SolidArr.size() << " block "
              << BlockArr.size() << " sunpou " << SunpouArr.size() << " defs " << JwwBlockList->DefCount()
              << " members " << JwwBlockList->ItemCount() << "\n";
}

// True when the drawing was read whole.
bool ReadOne(const fs::path& file, const std::string& name)
{
    try {
        if (ReadJwwFile(file.string())) {
            PrintModel(name);
            return true;
        }
        std::cout << name << ": refused\n";
    } catch (const std::exception& e) {
        std::cout << name << ": error " << e.what() << "\n";
    }
    return false;
}

} // namespace

int main()
{
    const char* root = std::getenv("FOLIOSET_JWW_CORPUS");
    if (!root || !*root) {
        std::cout << "FOLIOSET_JWW_CORPUS is not set: nothing to read\n";
        return EXIT_SUCCESS;
    }
    if (!fs::is_directory(root)) {
        std::cerr << root << " is not a folder\n";
        return EXIT_FAILURE;
    }
    std::unique_ptr<TJWWBlockList> blocks = std::make_unique<TJWWBlockList>();
    JwwBlockList = blocks.get();
    int failed = 0;
    for (const fs::path& file : Drawings(root)) {
        if (!ReadOne(file, file.lexically_relative(root).generic_string()))
            ++failed;
    }
    JwwBlockList = nullptr;
    return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}
