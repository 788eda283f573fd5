// Writes the test writer's drawings for the corpus test: FOLDER/good holds drawings
// that must be read whole, FOLDER/bad drawings that must be refused or raise.
#include "tests/support/JwwSamples.h"

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>

namespace fs = std::filesystem;
using namespace testsupport;

namespace {

// Creates the parent folders first, so a nested path such as good/versions/230.jww can be written
// into an empty tree.
void Write(const fs::path& file, const JwwDrawing& d, const JwwWriteOptions& options = {})
{
    fs::create_directories(file.parent_path());
    WriteJww(file.string(), d, options);
}

void WriteGood(const fs::path& good)
{
    // One drawing per format version, each holding the sample of every class.
    for (uint32_t version : {230u, 300u, 351u, 420u, 600u, 700u})
        Write(good / "versions" / (std::to_string(version) + ".jww"), JwwEveryClassDrawing(version));
    // Each of these files pairs a version with a string form and a tag form.
    Write(good / "forms" / "long-tags.jww", JwwEveryClassDrawing(600), {JwwStringForm::Plain, JwwTagForm::Long});
    Write(good / "forms" / "ff7f-tags.jww", JwwEveryClassDrawing(600), {JwwStringForm::Long, JwwTagForm::LongAlt});
    Write(good / "forms" / "unicode.jww", JwwEveryClassDrawing(700), {JwwStringForm::Unicode});
    Write(good / "forms" / "unicode-long.jww", JwwEveryClassDrawing(700), {JwwStringForm::UnicodeLong});
    // The upper-case name checks that the corpus collector matches the extension in any case.
    Write(good / "forms" / "UPPER.JWW", JwwEveryClassDrawing(420));

    JwwDrawing images = JwwEveryClassDrawing(700);
    // Bytes set as the trailer come after the drawing, and the reader must still read it whole.
    images.Trailer = std::string(64, '\xFF') + "\x01\x80 image data";
    Write(good / "images.jww", images, {JwwStringForm::Unicode});

    JwwDrawing counts = JwwEveryClassDrawing(600);
    counts.Blocks[0].Count = 2;  // the rest of its members stand on their own
    counts.Blocks[1].Count = 10; // cut short by the end of the file
    Write(good / "blocks" / "inconsistent-counts.jww", counts);

    JwwDrawing refs = JwwDrawingOf({JwwSen(0, 0, 1, 1), JwwReference{2}, JwwTen(1, 1)});
    Write(good / "blocks" / "reference.jww", refs);
    Write(good / "empty.jww", JwwDrawingOf({}));
    // This file is written directly rather than through Write, and it relies on the Write calls
    // above having created the good folder.
    std::ofstream mixed(good / "mixed.jww", std::ios::binary);
    // The stream is flushed and checked so that a failed write throws, which makes main fail.
    if (!(mixed << JwwMixedBytes(5000)).flush())
        throw std::runtime_error("cannot write mixed.jww");
}

void WriteBad(const fs::path& bad)
{
    JwwDrawing unknown = JwwEveryClassDrawing(600);
    // The unknown object goes in at position 2 of the main list, between objects the reader
    // already knows.
    unknown.Main.insert(unknown.Main.begin() + 2, JwwUnknownObject{"CDataImage", "abc"});
    Write(bad / "unknown-class.jww", unknown);

    JwwDrawing index = JwwEveryClassDrawing(600);
    index.Blocks[0].Members.push_back(JwwRawBytes{std::string("\x63\x80", 2)});
    Write(bad / "bad-index.jww", index);

    // The drawing is written whole, then its last 7 bytes are cut. The new length comes from the
    // byte size of the same drawing.
    const std::string whole = JwwBytes(JwwEveryClassDrawing(420));
    const fs::path cut = bad / "cut-off.jww";
    Write(cut, JwwEveryClassDrawing(420));
    fs::resize_file(cut, whole.size() - 7);

    JwwDrawing magic = JwwEveryClassDrawing(600);
    // A header magic other than the writer's default, so the drawing must be refused.
    magic.Header.Magic = "JwwDate.";
    Write(bad / "bad-magic.jww", magic);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: jww_corpus_files FOLDER\n";
        return EXIT_FAILURE;
    }
    try {
        // Clears the earlier contents of FOLDER, so files no longer written do not stay in the
        // corpus.
        fs::remove_all(argv[1]);
        WriteGood(fs::path(argv[1]) / "good");
        WriteBad(fs::path(argv[1]) / "bad");
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
