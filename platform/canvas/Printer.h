#pragma once
// The printer as the print command uses it: a QPrinter (chosen and set up by
// the printer set-up dialog), one document at a time, drawn through a TCanvas
// whose device pixels are the printer's dots on the printable area.
#include "platform/canvas/Canvas.h"

#include <QPrinter>

#include <memory>
#include <stdexcept>
#include <string>

// GetDeviceCaps indices, as far as they are used.
constexpr int HORZSIZE = 4;    // printable width in millimetres
constexpr int VERTSIZE = 6;    // printable height in millimetres
constexpr int HORZRES = 8;     // printable width in dots
constexpr int VERTRES = 10;    // printable height in dots
constexpr int LOGPIXELSX = 88; // dots per inch
constexpr int LOGPIXELSY = 90;

// A printer call at the wrong time, or a printer that cannot start a document.
class EPrinter : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TPrinter {
public:
    TPrinter();
    ~TPrinter();
    TPrinter(const TPrinter&) = delete;
    TPrinter& operator=(const TPrinter&) = delete;

    // For the set-up dialog and the output settings.
    QPrinter& Printer() { return printer_; }

    // The print job's name (UTF-8), taken by BeginDoc.
    std::string Title;

    void BeginDoc(); // EPrinter when already printing or when the printer refuses
    void EndDoc();   // sends the document
    void Abort();    // throws the document away
    bool Printing() const { return canvas_ != nullptr; }
    bool Aborted() const { return aborted_; }

    // The page's canvas, only while printing.
    TCanvas& Canvas();

    int PageWidth() const;  // dots
    int PageHeight() const; // dots
    // HORZSIZE, VERTSIZE, HORZRES, VERTRES, LOGPIXELSX, LOGPIXELSY; 0 for any other index.
    int GetDeviceCaps(int index) const;

private:
    QPrinter printer_;
    std::unique_ptr<TCanvas> canvas_;
    bool aborted_ = false;
};
