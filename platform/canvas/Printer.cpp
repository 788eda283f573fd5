/*
 * Runs one print document at a time. BeginDoc wraps the QPrinter in a PainterDevice and hands it
 * to a new TCanvas, whose presence is what Printing reports; EndDoc and Abort destroy that canvas,
 * ending its painter. Sizes and device caps are read from the QPrinter itself.
 */
#include "platform/canvas/Printer.h"

#include "platform/canvas/PainterDevice.h"

TPrinter::TPrinter() : printer_(QPrinter::HighResolution) {}

TPrinter::~TPrinter()
{
    // A document still open when the printer goes is thrown away, not sent.
    if (Printing())
        Abort();
}

void TPrinter::BeginDoc()
{
    if (Printing())
        throw EPrinter("既に印刷中です。");
    printer_.setDocName(QString::fromStdString(Title));
    auto device = std::make_unique<platform::PainterDevice>(printer_);
    // Throwing here leaves canvas_ null, so Printing stays false and a later BeginDoc may retry.
    if (!device->IsActive())
        throw EPrinter("印刷を開始できません。");
    aborted_ = false;
    canvas_ = std::make_unique<TCanvas>(std::move(device));
}

void TPrinter::EndDoc()
{
    if (!Printing())
        throw EPrinter("印刷していません。");
    canvas_.reset(); // ending the painter sends the page
}

void TPrinter::Abort()
{
    if (!Printing())
        throw EPrinter("印刷していません。");
    // The job is aborted before the canvas, and with it the painter, is destroyed.
    printer_.abort();
    canvas_.reset();
    aborted_ = true;
}

TCanvas& TPrinter::Canvas()
{
    if (!Printing())
        throw EPrinter("印刷していません。");
    return *canvas_;
}

int TPrinter::PageWidth() const
{
    return printer_.width();
}

int TPrinter::PageHeight() const
{
    return printer_.height();
}

int TPrinter::GetDeviceCaps(int index) const
{
    switch (index) {
    case HORZSIZE: return printer_.widthMM();
    case VERTSIZE: return printer_.heightMM();
    case HORZRES: return printer_.width();
    case VERTRES: return printer_.height();
    case LOGPIXELSX: return printer_.logicalDpiX();
    case LOGPIXELSY: return printer_.logicalDpiY();
    default: return 0;
    }
}
