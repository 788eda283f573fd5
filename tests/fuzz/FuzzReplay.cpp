// Feeds every file below the folders named on the command line to the harness, as
// libFuzzer would feed one input: the normal build's stand-in for libFuzzer's main.
// Each input runs in a child process of its own, so that an input that aborts
// (a broken invariant) leaves the others to run; every failing input is named.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fs = std::filesystem;

namespace {

void RunOne(const fs::path& input)
{
    std::ifstream in(input, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

// True when the harness came back from the input in its child.
bool Passes(const fs::path& input)
{
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) {
        std::perror("fork");
        std::exit(2);
    }
    if (child == 0) {
        RunOne(input);
        std::exit(0);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child)
        return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<fs::path> inputs;
    for (int i = 1; i < argc; ++i) {
        if (!fs::is_directory(argv[i])) {
            std::fprintf(stderr, "%s is not a folder\n", argv[i]);
            return 2;
        }
        for (const auto& entry : fs::recursive_directory_iterator(argv[i]))
            if (entry.is_regular_file())
                inputs.push_back(entry.path());
    }
    if (inputs.empty()) {
        std::fprintf(stderr, "no inputs to replay\n");
        return 2;
    }
    std::sort(inputs.begin(), inputs.end());
    std::vector<fs::path> failed;
    for (const fs::path& input : inputs) {
        std::printf("%s\n", input.string().c_str());
        if (!Passes(input))
            failed.push_back(input);
    }
    std::printf("%zu inputs replayed, %zu failed\n", inputs.size(), failed.size());
    for (const fs::path& input : failed)
        std::printf("FAILED: %s\n", input.string().c_str());
    return failed.empty() ? 0 : 1;
}
