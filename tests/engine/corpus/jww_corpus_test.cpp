// Reads every JWW drawing below the corpus folders (the arguments, then
// $FOLIOSET_JWW_CORPUS) and prints what each holds; fails when a drawing is refused
// or its reading raises an error. With --refused first, fails when one is read whole.
#include "engine/jwwunit/jwwunit.h"
#include "tests/engine/corpus/JwwCorpusFiles.h"

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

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

int main(int argc, char** argv)
{
    const bool expectRefused = argc > 1 && std::string(argv[1]) == "--refused";
    const std::vector<fs::path> folders = corpus::Folders(argc, argv, expectRefused ? 2 : 1);
    if (folders.empty()) {
        std::cout << "no corpus folder: nothing to read\n";
        return EXIT_SUCCESS;
    }
    std::unique_ptr<TJWWBlockList> blocks = std::make_unique<TJWWBlockList>();
    JwwBlockList = blocks.get();
    int unexpected = 0;
    const bool found = corpus::ForEachDrawing(folders, [&](const fs::path& file, const fs::path& relative) {
        if (ReadOne(file, relative.generic_string()) == expectRefused)
            ++unexpected;
    });
    JwwBlockList = nullptr;
    return found && !unexpected ? EXIT_SUCCESS : EXIT_FAILURE;
}
