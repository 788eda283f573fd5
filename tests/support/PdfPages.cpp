/*
 * Sets a QPrinter to write A4 portrait PDF pages at a given resolution. It turns a PDF's first
 * page back into an image by running poppler's pdftoppm as a child process, so tests can read the
 * printed pixels.
 */
#include "tests/support/PdfPages.h"

#include <QPageLayout>
#include <QPageSize>
#include <QProcess>
#include <QStandardPaths>

namespace testsupport {

void PrintToPdf(QPrinter& printer, const std::string& file, int dpi)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(file));
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setResolution(dpi);
}

bool HasPdfToPpm()
{
    // Tests can skip themselves when pdftoppm is not on the search path.
    return !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty();
}

std::optional<QImage> RasterisePdf(const std::string& pdf, int dpi, const std::string& prefix)
{
    QProcess p;
    // Both anti-aliasing switches are off so colours stay pure. With -singlefile the output is
    // prefix.png, with no page-number suffix.
    p.start(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-aa"), QStringLiteral("no"),
             QStringLiteral("-aaVector"), QStringLiteral("no"), QStringLiteral("-png"),
             QStringLiteral("-singlefile"), QString::fromStdString(pdf), QString::fromStdString(prefix)});
    // A run that passes 60 seconds, crashes or exits nonzero gives none.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    QImage image(QString::fromStdString(prefix + ".png"));
    if (image.isNull())
        return std::nullopt;
    // Converted to RGB32 so its pixels compare like those of the other test images.
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace testsupport
