// The JWW reader on any bytes; a drawing it accepts gets its block tree built and
// is rendered, with one view beside the base drawing, into a small bitmap; its
// block members up to a budget of the harness's own.
// The reader may refuse a file or raise its read error, and a render may end in
// the renderer's own conversion error; anything else is a fault.
#include "engine/UnitGvar.h"
#include "engine/jwwDraw/jwwDraw.h"
#include "platform/runtime/ConvertError.h"
#include "platform/runtime/InOutError.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/support/RenderFixture.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

// Block members one render of the harness places: plenty for every path of the
// renderer, and few enough that a drawing of doubling definitions, which spends
// the program's whole budget, renders in a moment under the sanitizers.
constexpr int64_t kHarnessPlacements = 100'000;

// The bitmap is three times this paint box: 63 x 63 pixels.
class TSmallPaintBox : public TViewPaintBox {
public:
    int Width() const override { return 21; }
    int Height() const override { return 21; }
    void Invalidate() override {}
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::StartQt();
    testsupport::ResetRenderState();
    testsupport::UseTypicalLineTypes();
    static const std::string file = fuzz::ScratchFile("input.jww");
    fuzz::WriteBytes(file, std::string_view(reinterpret_cast<const char*>(data), size));
    try {
        if (!LoadJww(file))
            return 0;
    } catch (const platform::EInOutError&) {
        return 0; // cut short
    }
    TMemTreeView tree;
    MakeBlockTree(tree);

    // The base drawing in grey and a view of the sheet's middle, shifted.
    SetPaperSize(JwwHeader.PaperCode);
    const double w = PaperSize[kSizeWidth], h = PaperSize[kSizeHeight];
    testsupport::AddRectView(Lays[0], {-w / 4, -h / 4, w / 4, h / 4}, {w / 8, h / 8});
    BaseShow = 1;
    TSmallPaintBox box;
    ResizeView(box);
    TBitmap bitmap(BmpSize[kSizeWidth], BmpSize[kSizeHeight]);
    try {
        DrawLayout(bitmap.Canvas(), kHarnessPlacements);
    } catch (const platform::EConvertError&) {
        // a "^" code that cannot be read ends the render there
    }
    return 0;
}
