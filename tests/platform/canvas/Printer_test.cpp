/*
 * Exercises TPrinter through testsupport::PrintToPdf, which points its printer at a PDF file at a
 * given resolution before anything else is asked of it. The tests check the device caps against
 * the page size, that BeginDoc opens a document whose canvas matches the page, and that EndDoc and
 * Abort close it. They also check that Canvas, EndDoc and Abort are refused outside a document. A
 * helper prints one page at 72 dots per inch and rasterises it, so that drawing into the margins
 * can be compared pixel by pixel.
 */
#include "platform/canvas/Printer.h"
#include "tests/support/ImageCompare.h"
#include "tests/support/PdfPages.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

TEST(Printer, DeviceCapsDescribeThePrintableArea)
{
    testsupport::TempDir dir;
    TPrinter p;
    testsupport::PrintToPdf(p.Printer(), dir.File("a.pdf"), 300);
    EXPECT_EQ(p.GetDeviceCaps(LOGPIXELSX), 300);
    EXPECT_EQ(p.GetDeviceCaps(LOGPIXELSY), 300);
    EXPECT_EQ(p.GetDeviceCaps(HORZRES), p.PageWidth());
    EXPECT_EQ(p.GetDeviceCaps(VERTRES), p.PageHeight());
    // HORZSIZE is in millimetres, pixels × 25.4 / dpi; for example, 2480 pixels at 300 dpi give
    // about 210 mm.
    EXPECT_NEAR(p.GetDeviceCaps(HORZSIZE), p.PageWidth() * 25.4 / 300, 1.0);
    EXPECT_NEAR(p.GetDeviceCaps(VERTSIZE), p.PageHeight() * 25.4 / 300, 1.0);
    EXPECT_LE(p.GetDeviceCaps(HORZSIZE), 210);
    // The page must be portrait, and its printable width must be no more than 210 mm.
    EXPECT_GT(p.GetDeviceCaps(VERTSIZE), p.GetDeviceCaps(HORZSIZE));
    // An index the printer does not know gives 0 rather than an error.
    EXPECT_EQ(p.GetDeviceCaps(12345), 0);
}

TEST(Printer, PrintsAMetafileAtOneToOne)
{
    testsupport::TempDir dir;
    const std::string file = dir.File("page.pdf");
    TPrinter p;
    testsupport::PrintToPdf(p.Printer(), file, 300);
    // The metafile is as large as the page in printer pixels, so drawing it at (0, 0) maps it one
    // to one.
    TMetafile mf(p.PageWidth(), p.PageHeight());
    {
        TMetafileCanvas c(mf);
        c.Pen.Width = 5;
        c.Brush.Style = bsClear;
        c.Rectangle(100, 100, p.PageWidth() - 100, p.PageHeight() - 100);
        TLogFont lf;
        lf.lfHeight = 120;
        c.Font.Handle = CreateFontIndirect(lf);
        c.TextOut(200, 200, "Folioset");
    }
    p.Title = "layout.zov";
    p.BeginDoc();
    EXPECT_TRUE(p.Printing());
    EXPECT_EQ(p.Canvas().DpiX(), 300);
    EXPECT_EQ(p.Canvas().Width(), p.PageWidth());
    // A second BeginDoc while a document is open throws.
    EXPECT_THROW(p.BeginDoc(), EPrinter);
    p.Canvas().Draw(0, 0, mf);
    p.EndDoc();
    EXPECT_FALSE(p.Printing());
    const std::string pdf = testsupport::ReadAll(file);
    EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
    EXPECT_GT(pdf.size(), 1000u);
}

namespace {

// The whole first page, margins too, of what draw prints at 72 dots per inch.
std::optional<QImage> PrintedPage(const std::function<void(TCanvas&)>& draw)
{
    testsupport::TempDir dir;
    const std::string pdf = dir.File("page.pdf");
    TPrinter p;
    // At 72 dpi one printer pixel is one PDF point, so rasterising at 72 gives the same grid.
    testsupport::PrintToPdf(p.Printer(), pdf, 72);
    p.BeginDoc();
    draw(p.Canvas());
    p.EndDoc();
    return testsupport::RasterisePdf(pdf, 72, dir.File("page"));
}

} // namespace

// What lies left of and above the printable area shows in the page's margin, once a
// clip is removed as if there had been none.
TEST(Printer, AClipRemovedLetsTheMarginsShow)
{
    if (!testsupport::HasPdfToPpm())
        GTEST_SKIP() << "pdftoppm is not installed";
    const auto margins = [](TCanvas& c) {
        c.Brush = TBrush{RGB(0, 0, 255), bsSolid};
        c.Pen.Style = psClear;
        // The squares reach 8 pixels beyond the printable area's top-left and bottom-right
        // corners, into the margins.
        c.Rectangle(-8, -8, 40, 40);
        c.Rectangle(c.Width() - 40, c.Height() - 40, c.Width() + 8, c.Height() + 8);
    };
    const std::optional<QImage> never = PrintedPage(margins);
    const std::optional<QImage> removed = PrintedPage([&](TCanvas& c) {
        const TRegion clip = CreateRectRgn(0, 0, 20, 20);
        c.SelectClipRgn(&clip);
        c.SelectClipRgn(nullptr);
        margins(c);
    });
    ASSERT_TRUE(never && removed);
    // The alpha byte is masked off; (3, 3) lies in the page's margin, under the first square.
    EXPECT_EQ(never->pixel(3, 3) & 0xFFFFFF, 0x0000FFu) << "the margin must show the square";
    EXPECT_TRUE(testsupport::SameImage(*never, *removed, "printer-margins"));
}

TEST(Printer, CallsOutsideADocumentAreRefused)
{
    TPrinter p;
    EXPECT_THROW(p.Canvas(), EPrinter);
    EXPECT_THROW(p.EndDoc(), EPrinter);
    EXPECT_THROW(p.Abort(), EPrinter);
}

TEST(Printer, AbortEndsTheDocument)
{
    testsupport::TempDir dir;
    TPrinter p;
    testsupport::PrintToPdf(p.Printer(), dir.File("aborted.pdf"), 300);
    p.BeginDoc();
    p.Canvas().Rectangle(0, 0, 100, 100);
    p.Abort();
    EXPECT_FALSE(p.Printing());
    // Aborted stays true after the abort and is cleared again by the next BeginDoc.
    EXPECT_TRUE(p.Aborted());
    p.BeginDoc();
    EXPECT_FALSE(p.Aborted());
    p.EndDoc();
}
