#include "editor/Unit1/Unit1PrintPage.h"

#include "engine/UnitGvar.h"
#include "engine/jwwDraw/jwwDrawLayout.h"
#include "platform/canvas/Printer.h"

#include <cmath>

namespace {

// The screen's view, parked while the print renders, and back however the print ends.
class TPrintView {
public:
    TPrintView() : win_(ViewWin), zoom_(Zoom)
    {
        Printing = true;
        PrevWin = ViewWin;
        PrevZoom = Zoom;
    }
    ~TPrintView()
    {
        ViewWin = win_;
        Zoom = zoom_;
        Printing = false;
    }
    TPrintView(const TPrintView&) = delete;
    TPrintView& operator=(const TPrintView&) = delete;

private:
    TDRect win_;
    double zoom_;
};

// A job that has begun and is aborted unless it ends.
class TPrintJob {
public:
    explicit TPrintJob(TPrinter& printer) : printer_(printer) { printer_.BeginDoc(); }
    ~TPrintJob()
    {
        if (printer_.Printing())
            printer_.Abort();
    }
    TPrintJob(const TPrintJob&) = delete;
    TPrintJob& operator=(const TPrintJob&) = delete;
    void End() { printer_.EndDoc(); }

private:
    TPrinter& printer_;
};

} // namespace

double PrintFactor(double Factor)
{
    return std::isfinite(Factor) && Factor > 0 ? Factor : 1.0;
}

TPrintPageView PrintPageView(int PageW, int PageH, int DpiX, int DpiY, double Factor)
{
    // The paper millimetres that the page covers; dots per millimetre on both axes come from X.
    const double w = PageW * 25.4 / Factor / DpiX;
    const double h = PageH * 25.4 / Factor / DpiY;
    return {{-w / 2, -h / 2, w / 2, h / 2}, DpiX / 25.4 * Factor};
}

void PrintPage(TPrinter& Printer, const std::string& Title)
{
    const TPrintView view;
    const double factor = PrintFactor(PrintBairitu);
    const int dpiX = Printer.GetDeviceCaps(LOGPIXELSX);
    const int dpiY = Printer.GetDeviceCaps(LOGPIXELSY);
    const int pageW = Printer.PageWidth(), pageH = Printer.PageHeight();
    if (dpiX <= 0 || dpiY <= 0 || pageW <= 0 || pageH <= 0)
        throw EPrinter("プリンタの用紙の大きさがわかりません。");
    const TPrintPageView page = PrintPageView(pageW, pageH, dpiX, dpiY, factor);
    ViewWin = page.Win;
    Zoom = page.Zoom;

    TMetafile image(pageW, pageH);
    {
        TMetafileCanvas canvas(image);
        DrawLayout(canvas);
    }
    Printer.Title = Title;
    TPrintJob job(Printer);
    Printer.Canvas().Draw(0, 0, image);
    job.End();
}
