// Renders every JWW drawing below the corpus folders (the arguments, then
// $FOLIOSET_JWW_CORPUS) whole: the base
// drawing shown, the paper from its header, at fit zoom into the 1800 x 1200
// bitmap of a 600 x 400 paint box. Fails when a render raises an error. With
// $FOLIOSET_RENDER_OUT set, each picture is written there as PNG under the
// drawing's relative path. A drawing that the reader refuses is reported and skipped.
#include "engine/UnitGvar.h"
#include "engine/jwwDraw/jwwDraw.h"
#include "platform/canvas/QtCanvas.h"
#include "tests/engine/corpus/JwwCorpusFiles.h"
#include "tests/support/RenderFixture.h"

#include <QGuiApplication>
#include <QImage>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>

namespace fs = std::filesystem;

namespace {

constexpr int kPaintWidth = 600;
constexpr int kPaintHeight = 400;

class TSmokePaintBox : public TViewPaintBox {
public:
    int Width() const override { return kPaintWidth; }
    int Height() const override { return kPaintHeight; }
    void Invalidate() override {}
};

// Pens a little apart from each other on a white ground, grey for the base drawing.
void UseSettings()
{
    testsupport::ResetRenderState();
    const TColor pens[] = {RGB(0, 0, 0),     RGB(0, 0, 200),   RGB(200, 0, 0),
                           RGB(200, 0, 200), RGB(0, 150, 0),   RGB(0, 150, 150),
                           RGB(150, 150, 0), RGB(100, 100, 255), RGB(255, 128, 0)};
    for (int n = 1; n <= 9; ++n)
        PenColor[n] = static_cast<int32_t>(pens[n - 1]);
    GrayColor = static_cast<int32_t>(RGB(160, 160, 160));
    testsupport::UseTypicalLineTypes();
}

// The whole drawing as the editor shows a freshly loaded one; true when it was read.
bool Render(const fs::path& file, TBitmap& bitmap)
{
    if (!LoadJww(file.string()))
        return false;
    Lays = {FreshLayout()};
    SetPaperSize(JwwHeader.PaperCode);
    BaseShow = 1;
    TSmokePaintBox box;
    ResizeView(box);
    DrawLayout(bitmap.Canvas());
    return true;
}

void Save(const TBitmap& bitmap, const fs::path& out, const fs::path& relative)
{
    fs::path target = out / relative;
    target.replace_extension(".png");
    fs::create_directories(target.parent_path());
    if (!platform::BitmapImage(bitmap).save(QString::fromStdString(target.string()), "PNG"))
        std::cout << target.string() << ": cannot be written\n";
}

// False when the render raised an error.
bool RenderOne(const fs::path& file, const fs::path& relative, const char* out, TBitmap& bitmap)
{
    const std::string name = relative.generic_string();
    try {
        if (!Render(file, bitmap)) {
            std::cout << name << ": refused by the reader, not rendered\n";
            return true;
        }
    } catch (const std::exception& e) {
        std::cout << name << ": render error " << e.what() << "\n";
        return false;
    }
    std::cout << name << ": rendered\n";
    if (out && *out)
        Save(bitmap, out, relative);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<fs::path> folders = corpus::Folders(argc, argv);
    if (folders.empty()) {
        std::cout << "no corpus folder: nothing to render\n";
        return EXIT_SUCCESS;
    }
    QGuiApplication app(argc, argv); // fonts for the texts
    UseSettings();
    TBitmap bitmap(3 * kPaintWidth, 3 * kPaintHeight);
    int failed = 0;
    const bool found = corpus::ForEachDrawing(folders, [&](const fs::path& file, const fs::path& relative) {
        if (!RenderOne(file, relative, std::getenv("FOLIOSET_RENDER_OUT"), bitmap))
            ++failed;
    });
    return found && !failed ? EXIT_SUCCESS : EXIT_FAILURE;
}
