#pragma once
// The print of the current layout on one printer page, apart from the window.
#include "engine/UnitGvar.h"

#include <string>

class TPrinter;

// The print factor as printing uses it: one of zero or below, or not finite, is 1.
double PrintFactor(double Factor);

// The sheet's view that a printer page of PageW x PageH dots at DpiX x DpiY dots
// per inch covers at Factor, centred on the sheet's centre: its rectangle in paper
// millimetres and the zoom (dots per paper millimetre, the same on both axes).
struct TPrintPageView {
    TDRect Win;
    double Zoom;
};
TPrintPageView PrintPageView(int PageW, int PageH, int DpiX, int DpiY, double Factor);

// Renders the current layout for the printer into a metafile of the printer page,
// centred on the sheet's centre at PrintBairitu, and prints it as one document
// titled Title. ViewWin, Zoom and Printing are back as they were on every way out
// (PrevWin and PrevZoom keep the view of the screen); an error aborts the job and
// is passed on.
void PrintPage(TPrinter& Printer, const std::string& Title);
