#pragma once
// The print of the current layout on one printer page, apart from the window.
#include <string>

class TPrinter;

// The print factor as printing uses it: one of zero or below, or not finite, is 1.
double PrintFactor(double Factor);

// Renders the current layout for the printer into a metafile of the printer page,
// centred on the sheet's centre at PrintBairitu, and prints it as one document
// titled Title. ViewWin, Zoom and Printing are back as they were on every way out
// (PrevWin and PrevZoom keep the view of the screen); an error aborts the job and
// is passed on.
void PrintPage(TPrinter& Printer, const std::string& Title);
