// One A3 page at 600 dpi printed from the 200,000-line layout into a PDF file as
// the print command does it (rendered into a metafile of the page, played onto
// the printer); and, as its floor, the same render straight onto the printer's canvas.
#include "bench/render/BenchLines.h"
#include "editor/Unit1/Unit1PrintPage.h"
#include "engine/UnitGvar.h"
#include "engine/jwwDraw/jwwDrawLayout.h"
#include "platform/canvas/Printer.h"
#include "tests/support/RenderFixture.h"
#include "tests/support/TempDir.h"

#include <QPageLayout>
#include <QPageSize>

#include <benchmark/benchmark.h>

namespace {

constexpr int kDpi = 600;

void SetUpPrint()
{
    testsupport::ResetRenderState();
    UseBenchSettings();
    for (int n = 1; n <= 8; ++n) {
        PrPenColor[n] = static_cast<int32_t>(RGB(0, 0, static_cast<uint8_t>(n * 25)));
        PrPenWidth[n] = n % 3 + 1;
    }
    SenArr = BenchLines();
    SetUpLineLayout();
    FitA1View(1);
    PrintBairitu = 1.0;
}

void UseA3Pdf(TPrinter& printer, const std::string& file)
{
    QPrinter& q = printer.Printer();
    q.setOutputFormat(QPrinter::PdfFormat);
    q.setOutputFileName(QString::fromStdString(file));
    q.setPageSize(QPageSize(QPageSize::A3));
    q.setPageOrientation(QPageLayout::Landscape);
    q.setResolution(kDpi);
}

void BM_PrintA3At100(benchmark::State& state)
{
    SetUpPrint();
    testsupport::TempDir dir;
    TPrinter printer;
    UseA3Pdf(printer, dir.File("page.pdf"));
    for (auto _ : state)
        PrintPage(printer, "bench.zov");
    testsupport::RestoreStartState();
}
BENCHMARK(BM_PrintA3At100)->Unit(benchmark::kMillisecond);

void BM_DrawLayoutPrinter(benchmark::State& state)
{
    SetUpPrint();
    testsupport::TempDir dir;
    TPrinter printer;
    UseA3Pdf(printer, dir.File("page.pdf"));
    const TDRect screenWin = ViewWin;
    const double screenZoom = Zoom;
    for (auto _ : state) {
        const TPrintPageView page = PrintPageView(printer.PageWidth(), printer.PageHeight(), kDpi, kDpi, 1.0);
        ViewWin = page.Win;
        Zoom = page.Zoom;
        Printing = true;
        printer.BeginDoc();
        DrawLayout(printer.Canvas());
        printer.EndDoc();
        Printing = false;
        ViewWin = screenWin;
        Zoom = screenZoom;
    }
    testsupport::RestoreStartState();
}
BENCHMARK(BM_DrawLayoutPrinter)->Unit(benchmark::kMillisecond);

} // namespace
