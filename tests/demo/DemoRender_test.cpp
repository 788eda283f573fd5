// The demo renders as scripts/run shows it: its layout's three views with the demo's
// own pens and line types. With $FOLIOSET_RENDER_OUT set, the picture is written there.
#include "engine/TABPGDLG.h"
#include "engine/UnitFunc/UnitFunc.h"
#include "engine/UnitGvar.h"
#include "engine/Zovunit.h"
#include "engine/jwwDraw/jwwDraw.h"
#include "platform/canvas/QtCanvas.h"
#include "platform/registry/Registry.h"
#include "tests/support/JwwModel.h"
#include "tests/support/RenderFixture.h"
#include "tests/support/TempRegistry.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

const std::string kDemo = FOLIOSET_DEMO_DIR;

// A fixed 1000 × 700 view, so the sheet's placement does not depend on any window; Invalidate is a
// no-op because nothing repaints.
class TPaintBox : public TViewPaintBox {
public:
    int Width() const override { return 1000; }
    int Height() const override { return 700; }
    void Invalidate() override {}
};

// N("Type_0", 5) gives "Type_05".
std::string N(const char* prefix, int n) { return prefix + std::to_string(n); }

// The pens and the dash tables that the demo's Jw_cad settings give.
void UseDemoSettings()
{
    // The temporary registry and WINEPREFIX last only for this function, so every value is copied
    // into the engine's globals before it returns.
    testsupport::TempRegistry reg;
    testsupport::ScopedEnv wine("WINEPREFIX", kDemo);
    platform::TRegistry r;
    ASSERT_TRUE(r.OpenKeyReadOnly("\\Software\\Jw_cad\\jw_win\\Pen"));
    for (int p = 1; p <= 9; ++p) {
        PenColor[p] = HexStrToInt(r.ReadString(N("Color0", p)));
        PenWidth[p] = std::stoi(r.ReadString(N("Width0", p)));
    }
    GrayColor = HexStrToInt(r.ReadString("Color12"));
    BackColor = HexStrToInt(r.ReadString("Color00"));
    ASSERT_TRUE(r.OpenKeyReadOnly("\\Software\\Jw_cad\\jw_win\\Line"));
    // Line types 2 to 19 without 10. Names below 10 are zero-padded ("Pitch05") and the others are
    // not ("Pitch11"), and only 11 to 15 have a random amplitude. MakeLtypeDash runs last, after
    // the pattern and pitch are set.
    for (int n = 2; n <= 19; ++n) {
        if (n == 10)
            continue;
        LtypePat[n] = HexToBinStr(r.ReadString(N(n < 10 ? "Type_0" : "Type_", n)));
        LtypePitch[n] = r.ReadInteger(N(n < 10 ? "Pitch0" : "Pitch", n));
        if (n >= 11 && n <= 15)
            RandAmp[n] = r.ReadInteger(N("RandW", n));
        MakeLtypeDash(n, LtypePat[n], LtypePitch[n]);
    }
}

// Counts the pixels unlike back in the closed rectangle spanned by a and b, whichever corner comes
// first.
int Inked(const QImage& image, const TPoint& a, const TPoint& b, QRgb back)
{
    int count = 0;
    for (int y = std::min(a.Y, b.Y); y <= std::max(a.Y, b.Y); ++y)
        for (int x = std::min(a.X, b.X); x <= std::max(a.X, b.X); ++x)
            count += image.pixel(x, y) != back;
    return count;
}

TEST(DemoRender, TheThreeViewsAppearOnTheirSheet)
{
    testsupport::ResetRenderState();
    UseDemoSettings();
    ASSERT_TRUE(LoadLayoutFile(kDemo + "/plan.zov"));
    ASSERT_TRUE(LoadJww(LayHead.JwwFile));
    SetPaperSize(static_cast<uint32_t>(PaperNo));
    BaseShow = 0;
    TPaintBox box;
    ResizeView(box);
    // The bitmap is three box sizes each way; the picture saved below is its middle tile, one box
    // in size.
    TBitmap bitmap(3 * box.Width(), 3 * box.Height());
    ASSERT_NO_THROW(DrawLayout(bitmap.Canvas()));
    const QImage& image = platform::BitmapImage(bitmap);
    if (const char* out = std::getenv("FOLIOSET_RENDER_OUT"); out && *out)
        image.copy(box.Width(), box.Height(), box.Width(), box.Height()).save(QString(out) + "/demo.png");

    const QRgb white = qRgb(255, 255, 255);
    const CLayMain& lay = Lays[0];
    for (int v = 1; v <= lay.ViewHigh; ++v) {
        const CLayShikaku& cut = lay.Shikaku[v];
        const CLayCount& view = lay.Views[v];
        // Each view's clip rectangle, moved by the view's offset and shrunk by 2 paper units on
        // each side, so only its inside is sampled.
        const TPoint a = PaperToPx({cut.X1 + view.OffsetX + 2, cut.Y1 - view.OffsetY + 2});
        const TPoint b = PaperToPx({cut.X2 + view.OffsetX - 2, cut.Y2 - view.OffsetY - 2});
        // Each view must have more than 500 inked pixels; view numbers run from 1 to ViewHigh.
        EXPECT_GT(Inked(image, a, b, white), 500) << "view " << v;
    }
    // The lower right quarter of the sheet holds no view: the base drawing stays hidden.
    EXPECT_EQ(Inked(image, PaperToPx({10, -140}), PaperToPx({200, -20}), white), 0);
}

} // namespace
