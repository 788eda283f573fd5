#pragma once
// Prints to PDF files and looks at their pages as pictures, through poppler's
// pdftoppm, for the tests of what a print shows.
#include <QImage>
#include <QPrinter>

#include <optional>
#include <string>

namespace testsupport {

// Sets printer up to write A4 portrait pages at dpi into file.
void PrintToPdf(QPrinter& printer, const std::string& file, int dpi);

bool HasPdfToPpm();

// The first page of pdf at dpi, without smoothing so that colours stay pure;
// prefix names the PNG file written on the way. None when pdftoppm fails.
std::optional<QImage> RasterisePdf(const std::string& pdf, int dpi, const std::string& prefix);

} // namespace testsupport
