// Printing as the user does it: 印刷 asks for the printer (a PDF file here) and
// shows the print bar and the page outline; the percentage box chooses the factor,
// the custom one through its dialog; 印刷 on the bar prints one page, which is
// rasterised and looked at in millimetres.
#include "editor/controls/Buttons.h"
#include "editor/controls/ControlBar.h"
#include "editor/DLG_pb.h"
#include "editor/controls/PaintBox.h"
#include "editor/Unit1/Unit1PrintPage.h"
#include "engine/UnitGvar.h"
#include "engine/Zovunit.h"
#include "engine/jwwDraw/jwwDrawView.h"
#include "platform/Cp932.h"
#include "platform/canvas/Printer.h"
#include "tests/editor/support/MainWindowFixture.h"
#include "tests/support/JwwWriter.h"
#include "tests/support/PdfPages.h"
#include "tests/support/RenderFixture.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>

#include <cmath>
#include <functional>
#include <optional>
#include <set>

using namespace testsupport;

namespace {

constexpr int kPrinterDpi = 300;
constexpr int kRasterDpi = 150;

constexpr TColor kScreenLine = RGB(0, 0, 255);
constexpr TColor kPrinterLine = RGB(255, 0, 0);
constexpr TColor kPrinterDash = RGB(0, 160, 0);
constexpr TColor kPrinterText = RGB(0, 0, 200);
constexpr TColor kOutline = RGB(0, 128, 128);
constexpr TColor kBackground = RGB(255, 255, 200);
constexpr TColor kLayout = RGB(255, 0, 255);
constexpr int kLineWidthDots = 6;
constexpr double kDashPenWidths = 4; // dash and gap of the printer's line type 2
constexpr double kTextSize = 8;

// The view: the cut-out (-50, -20) .. (50, 30) of the drawing, shown 20 mm right and 10 mm up.
constexpr TDRect kCut{-50, -20, 50, 30};
constexpr double kShiftX = 20, kShiftY = 10;

// A horizontal line of pen 1 and a vertical dashed one of pen 2, both running out
// of the view's cut-out, and a text of pen 3 inside it.
JwwDrawing PrintDrawing()
{
    JwwDrawing d = JwwDrawingOf({
        JwwSen(-100, 0, 100, 0, JwwEntityHead(1)),
        JwwSen(0, -100, 0, 100, JwwEntityHead(2, 0, 0, 2)),
        JwwMoji(-40, -15, "HH", kTextSize, JwwEntityHead(3)),
    });
    d.Header.PaperCode = 3;
    d.Header.Groups[0].Scale = 1;
    return d;
}

// One A3 layout with the view above and a construction line across the sheet; no base drawing.
void SavePrintLayout(const std::string& path, const std::string& jww)
{
    Lays.assign(1, FreshLayout());
    CLayMain& lay = Lays[0];
    lay.ViewShow[0] = false;
    AddRectView(lay, kCut, {kShiftX, -kShiftY});
    lay.Sen.push_back({1230, -200, -60, 200, -60});
    lay.SenHigh = 1;
    lay.ViewIndex = 1;
    LayHead.JwwFile = jww;
    LayHead.LayHigh = 0;
    LayHead.LayName = {"layout1"};
    LayHead.LayIndex = 0;
    PaperNo = 3;
    ASSERT_TRUE(SaveLayoutFile(path));
}

// The printer set-up answered with an A4 portrait PDF printer writing to file.
std::function<bool(QPrinter&)> PdfPrinter(const std::string& file)
{
    return [file](QPrinter& p) {
        PrintToPdf(p, file, kPrinterDpi);
        return true;
    };
}

QColor ToQColorOf(TColor c)
{
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

bool Is(const QImage& image, int x, int y, TColor c)
{
    return image.rect().contains(x, y) && image.pixel(x, y) == ToQColorOf(c).rgb();
}

class PrintTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        jww = dir.File("print.jww");
        WriteJww(jww, PrintDrawing());
        zov = dir.File("print.zov");
        SavePrintLayout(zov, jww);
        pdf = dir.File("page.pdf");
        ASSERT_TRUE(Start());
        UsePens();
        Script.FileAnswers = {zov};
        QTest::mouseClick(Form1->tbsOpen1, Qt::LeftButton);
        ProcessEvents();
        ASSERT_EQ(Form1->LayFileName, zov);
    }

    void TearDown() override { Form1->Modified = false; }

    static void UsePens()
    {
        PenColor[1] = static_cast<int32_t>(kScreenLine);
        PenColor[9] = static_cast<int32_t>(kOutline);
        PrPenColor[1] = static_cast<int32_t>(kPrinterLine);
        PrPenWidth[1] = kLineWidthDots;
        PrPenColor[2] = static_cast<int32_t>(kPrinterDash);
        PrPenWidth[2] = kLineWidthDots;
        PrPenColor[3] = static_cast<int32_t>(kPrinterText);
        BackColor = static_cast<int32_t>(kBackground);
        LayColor = static_cast<int32_t>(kLayout);
        Dash[2] = {1, 1};
        PrDash[2] = {kDashPenWidths, kDashPenWidths};
    }

    // 印刷 of the main bar with the PDF printer.
    void EnterPrintMode(const std::string& file)
    {
        Script.PrinterAnswers.push_back(PdfPrinter(file));
        QTest::mouseClick(Form1->ToolButton2, Qt::LeftButton);
        ProcessEvents();
    }

    // The percentage box's item, chosen with the arrow keys.
    static void Choose(int item)
    {
        QComboBox& box = *Form1->ComboBox1;
        while (box.currentIndex() != item)
            QTest::keyClick(&box, box.currentIndex() < item ? Qt::Key_Down : Qt::Key_Up);
        ProcessEvents();
    }

    // The bitmap pixel of a paper point, as the renderer places it.
    static QPoint BitmapPixel(double x, double y)
    {
        return QPoint(int(std::lround((x - ViewWin.X1) * Zoom)), int(std::lround((ViewWin.Y2 - y) * Zoom)));
    }

    // Whether the outline colour lies on the bitmap within a pixel of paper point (x, y).
    static bool Outlined(double x, double y)
    {
        const QPoint p = BitmapPixel(x, y);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (Form1->BackBmp->Pixel(p.x() + dx, p.y() + dy) == kOutline)
                    return true;
        return false;
    }

    // The raster pixel of sheet point (x, y) on the printed page at factor.
    QPointF PagePixel(double x, double y, double factor) const
    {
        const QPrinter& p = Form1->Printer().Printer();
        const QRect paint = p.pageRect(QPrinter::DevicePixel).toRect();
        const double dots = kPrinterDpi / 25.4 * factor;
        const double dx = paint.left() + p.width() / 2.0 + x * dots;
        const double dy = paint.top() + p.height() / 2.0 - y * dots;
        const double k = double(kRasterDpi) / kPrinterDpi;
        return {dx * k, dy * k};
    }

    TempDir dir;
    std::string jww, zov, pdf;
};

// The colours on the page, other than white.
std::set<QRgb> InkColours(const QImage& page)
{
    std::set<QRgb> inks;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (page.pixel(x, y) != qRgb(255, 255, 255))
                inks.insert(page.pixel(x, y));
    return inks;
}

// The rows of colour c in column x, as runs [first, last].
std::vector<std::pair<int, int>> RunsInColumn(const QImage& page, int x, TColor c)
{
    std::vector<std::pair<int, int>> runs;
    for (int y = 0; y < page.height(); ++y) {
        if (!Is(page, x, y, c))
            continue;
        if (!runs.empty() && runs.back().second == y - 1)
            runs.back().second = y;
        else
            runs.push_back({y, y});
    }
    return runs;
}

// The columns of colour c in row y, first and last.
std::optional<std::pair<int, int>> SpanInRow(const QImage& page, int y, TColor c)
{
    std::optional<std::pair<int, int>> span;
    for (int x = 0; x < page.width(); ++x)
        if (Is(page, x, y, c))
            span = span ? std::pair{span->first, x} : std::pair{x, x};
    return span;
}

// The bounding box of the pixels of colour c.
QRect BoxOf(const QImage& page, TColor c)
{
    QRect box;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (Is(page, x, y, c))
                box |= QRect(x, y, 1, 1);
    return box;
}

// The colours of the off-screen bitmap.
std::set<TColor> SheetColours()
{
    std::set<TColor> colours;
    const TBitmap& bmp = *Form1->BackBmp;
    for (int y = 0; y < bmp.Height(); ++y)
        for (int x = 0; x < bmp.Width(); ++x)
            colours.insert(bmp.Pixel(x, y));
    return colours;
}

} // namespace

TEST_F(PrintTest, PrintsOnePageCentredAtTheChosenPercentage)
{
    if (!HasPdfToPpm())
        GTEST_SKIP() << "pdftoppm is not installed";
    struct Case {
        int Item;
        double Factor;
    };
    std::optional<int> textHeightAt100;
    for (const Case c : {Case{2, 1.0}, Case{3, 0.71}}) {
        SCOPED_TRACE(c.Item);
        const std::string file = dir.File("page" + std::to_string(c.Item) + ".pdf");
        EnterPrintMode(file);
        Choose(c.Item);
        ASSERT_DOUBLE_EQ(PrintBairitu, c.Factor);
        const TDRect screenWin = ViewWin;
        const double screenZoom = Zoom;
        QTest::mouseClick(Form1->tbsPrint, Qt::LeftButton);
        ProcessEvents();
        EXPECT_TRUE(Script.Messages().empty());
        EXPECT_EQ(Form1->Printer().Printer().docName().toStdString(), zov);

        // The screen's view is back, and parked where the previous-view gesture finds it.
        EXPECT_EQ(ViewWin, screenWin);
        EXPECT_EQ(Zoom, screenZoom);
        EXPECT_EQ(PrevWin, screenWin);
        EXPECT_EQ(PrevZoom, screenZoom);
        EXPECT_FALSE(Printing);
        EXPECT_TRUE(PrintPreview);
        EXPECT_TRUE(Form1->ToolBar5->isVisible());

        const auto page = RasterisePdf(file, kRasterDpi, dir.File("raster" + std::to_string(c.Item)));
        ASSERT_TRUE(page);
        // The page is A4 at the raster's resolution.
        EXPECT_NEAR(page->width(), 210 / 25.4 * kRasterDpi, 2);
        EXPECT_NEAR(page->height(), 297 / 25.4 * kRasterDpi, 2);

        // The horizontal line, cut by the view's frame at its moved cut-out, in the printer's pen.
        const QPointF left = PagePixel(kCut.X1 + kShiftX, kShiftY, c.Factor);
        const QPointF right = PagePixel(kCut.X2 + kShiftX, kShiftY, c.Factor);
        const int row = int(std::lround(left.y()));
        const auto span = SpanInRow(*page, row, kPrinterLine);
        ASSERT_TRUE(span);
        EXPECT_NEAR(span->first, left.x(), 2);
        EXPECT_NEAR(span->second, right.x(), 2);
        const int midX = int(std::lround((left.x() + right.x()) / 2 + 5));
        const auto thick = RunsInColumn(*page, midX, kPrinterLine);
        ASSERT_EQ(thick.size(), 1u);
        EXPECT_NEAR((thick[0].first + thick[0].second) / 2.0, left.y(), 2);
        EXPECT_NEAR(thick[0].second - thick[0].first + 1, kLineWidthDots * kRasterDpi / kPrinterDpi, 1);

        // The dashed line: dashes of the printer's table, from the frame's bottom to its top.
        const QPointF bottom = PagePixel(kShiftX, kCut.Y1 + kShiftY, c.Factor);
        const QPointF top = PagePixel(kShiftX, kCut.Y2 + kShiftY, c.Factor);
        const auto dashes = RunsInColumn(*page, int(std::lround(bottom.x())), kPrinterDash);
        ASSERT_GE(dashes.size(), 3u);
        // The pattern starts below the cut-out: at its edges the line may be in a gap.
        const double dashPixels = kDashPenWidths * kLineWidthDots * kRasterDpi / kPrinterDpi;
        EXPECT_GE(dashes.front().first, top.y() - 2);
        EXPECT_LE(dashes.front().first, top.y() + dashPixels + 2);
        EXPECT_LE(dashes.back().second, bottom.y() + 2);
        EXPECT_GE(dashes.back().second, bottom.y() - dashPixels - 2);
        EXPECT_NEAR(dashes[1].second - dashes[1].first + 1, dashPixels, 2);
        EXPECT_NEAR(dashes[2].first - dashes[1].second - 1, dashPixels, 2);

        // The text keeps its size in paper millimetres times the factor.
        const QRect text = BoxOf(*page, kPrinterText);
        ASSERT_FALSE(text.isEmpty());
        const QPointF textAt = PagePixel(-40 + kShiftX, -15 + kShiftY, c.Factor);
        const double cell = kTextSize * c.Factor / 25.4 * kRasterDpi;
        EXPECT_NEAR(text.left(), textAt.x(), 4);
        // The base line lies above the cell's bottom by the descent.
        EXPECT_LE(text.bottom(), textAt.y() + 2);
        EXPECT_GE(text.bottom(), textAt.y() - 0.3 * cell);
        // The capital H of the IPA faces stands about two thirds of the cell, and two
        // half-width characters span one cell's width, less the glyphs' side bearings.
        EXPECT_GE(text.height(), 0.58 * cell);
        EXPECT_LE(text.height(), 0.75 * cell);
        EXPECT_GE(text.width(), 0.8 * cell);
        EXPECT_LE(text.width(), cell + 1);
        if (!textHeightAt100)
            textHeightAt100 = text.height();
        else
            EXPECT_NEAR(double(text.height()) / *textHeightAt100, c.Factor, 0.05);

        // Nothing but the drawing: no background, outlines, frames, construction lines or screen pens.
        const std::set<QRgb> expected = {ToQColorOf(kPrinterLine).rgb(), ToQColorOf(kPrinterDash).rgb(),
                                         ToQColorOf(kPrinterText).rgb()};
        EXPECT_EQ(InkColours(*page), expected);

        // The next render is the screen's again: background, outlines, frame and screen pens.
        Choose(c.Item == 2 ? 3 : 2);
        const std::set<TColor> screen = SheetColours();
        for (TColor shown : {kBackground, kOutline, kLayout, kScreenLine})
            EXPECT_TRUE(screen.contains(shown)) << std::hex << shown;
        for (TColor printed : {kPrinterLine, kPrinterDash, kPrinterText})
            EXPECT_FALSE(screen.contains(printed)) << std::hex << printed;
        QTest::mouseClick(Form1->ToolButton7, Qt::LeftButton);
        ProcessEvents();
    }
}

TEST_F(PrintTest, PrintModeOutlinesThePrinterPageForEveryPercentage)
{
    EnterPrintMode(pdf);
    EXPECT_FALSE(Form1->ToolBar1->isVisible());
    EXPECT_FALSE(Form1->ToolBar4->isVisible());
    EXPECT_TRUE(Form1->ToolBar5->isVisible());
    EXPECT_EQ(Form1->ToolBar5->pos(), QPoint(11, 2));
    EXPECT_TRUE(PrintPreview);
    for (QWidget* shown : {static_cast<QWidget*>(Form1->tbsPrint), static_cast<QWidget*>(Form1->ComboBox1),
                           static_cast<QWidget*>(Form1->ToolButton7)})
        EXPECT_TRUE(shown->isVisible() && shown->isEnabled()) << shown->objectName().toStdString();
    EXPECT_FALSE(Form1->tbsPDF->isVisible());
    for (const TTextToolButton* b : {Form1->tbsPrint, Form1->ToolButton7}) {
        EXPECT_EQ(b->height(), 19);
        EXPECT_GE(b->width(), 39);
    }
    const QPrinter& printer = Form1->Printer().Printer();
    EXPECT_EQ(PrPageSize[kSizeWidth], printer.widthMM());
    EXPECT_EQ(PrPageSize[kSizeHeight], printer.heightMM());

    const double factors[] = {2.0, 1.41, 1.0, 0.71, 0.5, 0.35, 0.25};
    for (int item = 0; item < 7; ++item) {
        SCOPED_TRACE(item);
        Choose(item);
        ASSERT_DOUBLE_EQ(PrintBairitu, factors[item]);
        const double w = PrPageSize[kSizeWidth] / factors[item], h = PrPageSize[kSizeHeight] / factors[item];
        // The page's edges, where they lie on the bitmap; the sheet's centre is the page's.
        int seen = 0;
        for (auto [x, y] : {std::pair{-w / 2, 0.0}, {w / 2, 0.0}, {0.0, -h / 2}, {0.0, h / 2}}) {
            const QPoint p = BitmapPixel(x, y);
            if (p.x() < 1 || p.y() < 1 || p.x() >= BmpSize[kSizeWidth] - 1 || p.y() >= BmpSize[kSizeHeight] - 1)
                continue;
            ++seen;
            EXPECT_TRUE(Outlined(x, y)) << x << ", " << y;
            // Only the page's edge: 4 mm inside it is no outline.
            EXPECT_FALSE(Outlined(x * (1 - 4 / std::abs(x + y)), y * (1 - 4 / std::abs(x + y)))) << x << ", " << y;
        }
        EXPECT_GE(seen, 2);
    }

    // A text typed into the box chooses no item: the factor stays.
    Choose(3);
    QComboBox& box = *Form1->ComboBox1;
    box.lineEdit()->selectAll();
    QTest::keyClicks(box.lineEdit(), QStringLiteral("300"));
    ProcessEvents();
    EXPECT_EQ(box.currentText(), QStringLiteral("300"));
    EXPECT_EQ(PrintBairitu, 0.71);
    EXPECT_FALSE(dlgPBairitu->isVisible());

    // 戻る: the bar goes, and the sheet is drawn again without the outline; later renders have none either.
    Choose(2);
    const double edgeX = PrPageSize[kSizeWidth] / 2;
    ASSERT_TRUE(Outlined(edgeX, 0));
    QTest::mouseClick(Form1->ToolButton7, Qt::LeftButton);
    ProcessEvents();
    EXPECT_TRUE(Form1->ToolBar1->isVisible());
    EXPECT_FALSE(Form1->ToolBar5->isVisible());
    EXPECT_FALSE(PrintPreview);
    EXPECT_FALSE(Outlined(edgeX, 0));
    const QPoint centre = Form1->PaintBox1->rect().center();
    QWheelEvent wheel(QPointF(centre), QPointF(Form1->PaintBox1->mapToGlobal(centre)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Form1->PaintBox1, &wheel);
    ProcessEvents();
    EXPECT_FALSE(Outlined(edgeX, 0));
}

// Every way out of print mode draws the sheet without the page outline at once.
TEST_F(PrintTest, LeavingPrintModeAnyWayDrawsTheSheetWithoutTheOutline)
{
    const struct {
        const char* Name;
        std::function<void()> Leave;
    } ways[] = {
        {"戻る", [] { QTest::mouseClick(Form1->ToolButton7, Qt::LeftButton); }},
        {"Esc", [] { QTest::keyClick(Form1, Qt::Key_Escape); }},
        {"a tool armed", [] { Form1->LayShikaku->trigger(); }},
        {"New", [] { Form1->FileNew1->trigger(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.Name);
        EnterPrintMode(pdf);
        Choose(2);
        const double edgeX = PrPageSize[kSizeWidth] / 2;
        ASSERT_TRUE(Outlined(edgeX, 0));
        way.Leave();
        EXPECT_FALSE(PrintPreview);
        EXPECT_FALSE(Form1->ToolBar5->isVisible());
        EXPECT_FALSE(Outlined(edgeX, 0));
        ProcessEvents();
        EXPECT_FALSE(Outlined(edgeX, 0));
        LayMode = 0;
    }
}

namespace {

// How the custom percentage's dialog is closed after 150 has been typed.
enum class TClosing { Ok, Cancel, CloseBox };

void CloseDialog(TClosing how)
{
    TdlgPBairitu& dlg = *dlgPBairitu;
    dlg.Edit1->setText(QString());
    QTest::keyClicks(dlg.Edit1, QStringLiteral("150"));
    switch (how) {
    case TClosing::Ok: QTest::mouseClick(dlg.btnOK, Qt::LeftButton); break;
    case TClosing::Cancel: QTest::mouseClick(dlg.btnCancel, Qt::LeftButton); break;
    case TClosing::CloseBox: dlg.close(); break;
    }
}

} // namespace

TEST_F(PrintTest, TheCustomPercentageAppliesOnceWhenItsDialogCloses)
{
    struct Case {
        TClosing How;
        double Nini;
        const char* Shown;   // the dialog's edit when it comes up
        const char* Caption; // item 7's afterwards
    };
    EnterPrintMode(pdf);
    QComboBox& box = *Form1->ComboBox1;
    // Each time the handler's rest captions item 7, the caption is counted and put back,
    // so that a second run would caption it again and be counted.
    const QString plain = box.itemText(7);
    int captions = 0;
    QString caption;
    QObject::connect(box.model(), &QAbstractItemModel::dataChanged, [&] {
        if (box.itemText(7) == plain)
            return;
        ++captions;
        caption = box.itemText(7);
        box.setItemText(7, plain);
    });
    // The first use is cancelled: 100 % applies.
    for (const Case c : {Case{TClosing::Cancel, 100, "100", "任意倍率(100%)"},
                         {TClosing::Ok, 150, "100", "任意倍率(150%)"},
                         {TClosing::CloseBox, 150, "150", "任意倍率(150%)"}}) {
        SCOPED_TRACE(int(c.How));
        // The user is back in the main window, as a click into its box would bring them.
        Form1->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
        Choose(6);
        captions = 0;
        Choose(7);
        // Nothing waits: the dialog is open and the factor still item 6's.
        ASSERT_TRUE(dlgPBairitu->isVisible());
        ASSERT_TRUE(QTest::qWaitForWindowActive(dlgPBairitu));
        // Its edit shows the last accepted percentage, whatever was typed before.
        EXPECT_EQ(dlgPBairitu->Edit1->text(), QString::fromUtf8(c.Shown));
        EXPECT_FALSE(dlgPBairitu->isModal());
        EXPECT_FALSE(PBairituDone);
        EXPECT_EQ(PrintBairitu, 0.25);
        // Choosing it again while the dialog is open waits for the same closing.
        QTest::keyClick(&box, Qt::Key_Up);
        QTest::keyClick(&box, Qt::Key_Down);
        ProcessEvents();
        EXPECT_EQ(captions, 0);

        CloseDialog(c.How);
        ProcessEvents();
        EXPECT_FALSE(dlgPBairitu->isVisible());
        EXPECT_TRUE(PBairituDone);
        EXPECT_EQ(NiniBairitu, c.Nini);
        EXPECT_DOUBLE_EQ(PrintBairitu, c.Nini / 100);
        EXPECT_EQ(box.currentIndex(), 7);
        EXPECT_EQ(captions, 1);
        EXPECT_EQ(caption, QString::fromUtf8(c.Caption));
    }
    EXPECT_TRUE(Script.Messages().empty());
}

TEST_F(PrintTest, ACustomPercentageOfZeroOrBelowPrintsAtOneHundred)
{
    EnterPrintMode(pdf);
    for (const char* text : {"0.0", "-50"}) {
        SCOPED_TRACE(text);
        Choose(2);
        Choose(7);
        dlgPBairitu->Edit1->setText(QString::fromLatin1(text));
        QTest::mouseClick(dlgPBairitu->btnOK, Qt::LeftButton);
        ProcessEvents();
        EXPECT_EQ(NiniBairitu, std::stod(text));
        EXPECT_EQ(PrintBairitu, 1.0);
    }
}

TEST_F(PrintTest, FarOutPercentagesAreShownAndPrinted)
{
    EnterPrintMode(pdf);
    for (const char* text : {"1e-290", "1e290"}) {
        SCOPED_TRACE(text);
        Choose(2);
        Choose(7);
        dlgPBairitu->Edit1->setText(QString::fromLatin1(text));
        QTest::mouseClick(dlgPBairitu->btnOK, Qt::LeftButton);
        ProcessEvents();
        EXPECT_EQ(PrintBairitu, std::stod(text) / 100);
        Form1->PaintBox1->repaint();
        QTest::mouseClick(Form1->tbsPrint, Qt::LeftButton);
        ProcessEvents();
        EXPECT_TRUE(Script.Messages().empty());
        EXPECT_FALSE(Printing);
    }
}

TEST_F(PrintTest, ClosingTheMainWindowClosesTheOpenDialogAndLeavesNothingWaiting)
{
    EnterPrintMode(pdf);
    Choose(7);
    ASSERT_TRUE(dlgPBairitu->isVisible());
    const QString caption = Form1->ComboBox1->itemText(7);
    ASSERT_TRUE(Close());
    EXPECT_FALSE(dlgPBairitu->isVisible());
    EXPECT_FALSE(Form1->PBairituWait);
    // A late closing of the dialog reaches nothing.
    emit dlgPBairitu->Closed();
    ProcessEvents();
    EXPECT_EQ(Form1->ComboBox1->itemText(7), caption);
}

TEST_F(PrintTest, APrinterThatCannotBeginRestoresTheScreenViewAndSaysSo)
{
    EnterPrintMode(dir.File("no-such-folder/page.pdf"));
    const TDRect screenWin = ViewWin;
    const double screenZoom = Zoom;
    Script.MessageAnswers = {mrOk};
    QTest::mouseClick(Form1->tbsPrint, Qt::LeftButton);
    ProcessEvents();
    ASSERT_EQ(Script.Messages(), std::vector<std::string>{"印刷を開始できません。"});
    EXPECT_EQ(Script.Asked.back().Type, TMsgDlgType::mtError);
    EXPECT_EQ(ViewWin, screenWin);
    EXPECT_EQ(Zoom, screenZoom);
    EXPECT_FALSE(Printing);
    EXPECT_FALSE(Form1->Printer().Printing());
    EXPECT_TRUE(PrintPreview);
}

TEST_F(PrintTest, CancellingThePrinterSetUpChangesNothing)
{
    Script.PrinterAnswers.push_back([](QPrinter&) { return false; });
    QTest::mouseClick(Form1->ToolButton2, Qt::LeftButton);
    ProcessEvents();
    EXPECT_TRUE(Form1->ToolBar1->isVisible());
    EXPECT_FALSE(Form1->ToolBar5->isVisible());
    EXPECT_FALSE(PrintPreview);
    EXPECT_EQ(PrPageSize[kSizeWidth], 0);
    // The menu's printer set-up shows the dialog and does nothing more.
    Script.PrinterAnswers.push_back(PdfPrinter(pdf));
    Form1->FilePrintSetup1->trigger();
    EXPECT_EQ(Script.Asked.back().Kind, "printer");
    EXPECT_FALSE(Form1->ToolBar5->isVisible());
    EXPECT_FALSE(PrintPreview);
    // The form's two hidden buttons swap the bars and nothing else.
    EXPECT_FALSE(Form1->Button1->isVisible());
    Form1->Button1->click();
    EXPECT_TRUE(Form1->ToolBar5->isVisible());
    EXPECT_FALSE(Form1->ToolBar1->isVisible());
    EXPECT_FALSE(PrintPreview);
    Form1->Button2->click();
    EXPECT_FALSE(Form1->ToolBar5->isVisible());
    EXPECT_TRUE(Form1->ToolBar4->isVisible());
}

TEST_F(PrintTest, ALayoutWithoutAFilePrintsUntitledAndAnEmptySheetPrintsNothing)
{
    if (!HasPdfToPpm())
        GTEST_SKIP() << "pdftoppm is not installed";
    QTest::mouseClick(Form1->tbsNew1, Qt::LeftButton);
    ProcessEvents();
    ASSERT_EQ(Form1->LayFileName, "");
    EnterPrintMode(pdf);
    QTest::mouseClick(Form1->tbsPrint, Qt::LeftButton);
    ProcessEvents();
    EXPECT_TRUE(Script.Messages().empty());
    EXPECT_EQ(Form1->Printer().Printer().docName(), QString());
    const auto page = RasterisePdf(pdf, kRasterDpi, dir.File("empty"));
    ASSERT_TRUE(page);
    EXPECT_TRUE(InkColours(*page).empty());
}

TEST(PrintPageView, UnequalResolutionsTakeTheHorizontalDotsForBothAxes)
{
    // 3000 dots at 300 per inch across and 6000 at 600 down: 254 mm each way,
    // 508 mm of the sheet at 50 %, at 300 dots an inch of the page either way.
    const TPrintPageView page = PrintPageView(3000, 6000, 300, 600, 0.5);
    EXPECT_DOUBLE_EQ(page.Win.X1, -254);
    EXPECT_DOUBLE_EQ(page.Win.X2, 254);
    EXPECT_DOUBLE_EQ(page.Win.Y1, -254);
    EXPECT_DOUBLE_EQ(page.Win.Y2, 254);
    EXPECT_DOUBLE_EQ(page.Zoom * 508, 3000);
}
