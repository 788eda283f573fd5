// Writes the demo drawing and its layout file into the folder named on the command line.
#include "demo/generator/DemoPlan.h"

#include <exception>
#include <filesystem>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: demo_generator FOLDER\n";
        return 2;
    }
    try {
        std::filesystem::create_directories(argv[1]);
        demo::WriteDemo(argv[1]);
    } catch (const std::exception& e) {
        std::cerr << "demo_generator: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
