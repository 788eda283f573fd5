// Reads every JWW drawing below the folder $FOLIOSET_JWW_CORPUS and prints what each
// holds; fails when a drawing is refused or its reading raises an error.
#include "engine/jwwunit/jwwunit.h"
#include "tests/engine/corpus/JwwCorpusFiles.h"

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>

namespace fs = std::filesystem;

namespace {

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
    for (const fs::path& file : corpus::Drawings(root)) {
        if (!ReadOne(file, file.lexically_relative(root).generic_string()))
            ++failed;
    }
    JwwBlockList = nullptr;
    return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}
