/*
 * Compares drawing results pixel by pixel, on the colour bits only, with each other or with golden
 * PNGs in the test-data folder. On a mismatch it writes the actual image and a diff image to a
 * build-time folder and names the diff in the failure. When FOLIOSET_UPDATE_GOLDEN is "1",
 * MatchesGolden writes the golden instead of comparing. InkBounds and CountPixels measure what a
 * drawing left on the image.
 */
#include "tests/support/ImageCompare.h"

#include <QColor>
#include <QString>

#include <filesystem>

namespace testsupport {
namespace {

std::filesystem::path DiffFolder()
{
    // FOLIOSET_IMAGE_DIFFS is a build-time macro; the folder is created on first use.
    std::filesystem::path folder = FOLIOSET_IMAGE_DIFFS;
    std::filesystem::create_directories(folder);
    return folder;
}

// Writes the actual image and the diff; returns where they went.
std::string WriteDiff(const QImage& expected, const QImage& actual, const std::string& name)
{
    const auto folder = DiffFolder();
    const auto actualPath = folder / (name + ".actual.png");
    const auto diffPath = folder / (name + ".diff.png");
    actual.save(QString::fromStdString(actualPath.string()));
    QImage diff = actual.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < diff.height(); ++y)
        for (int x = 0; x < diff.width(); ++x) {
            // valid guards pixels that lie outside expected, so the diff is safe even for images
            // of different sizes.
            const bool same = expected.valid(x, y) && (expected.pixel(x, y) & 0xFFFFFF) == (actual.pixel(x, y) & 0xFFFFFF);
            const QColor c = QColor::fromRgb(actual.pixel(x, y));
            // Equal pixels fade halfway to white, so black becomes (128, 128, 128) and white stays
            // white. Differing pixels turn pure red.
            diff.setPixel(x, y, same ? qRgb(128 + c.red() / 2, 128 + c.green() / 2, 128 + c.blue() / 2) : qRgb(255, 0, 0));
        }
    diff.save(QString::fromStdString(diffPath.string()));
    return diffPath.string();
}

bool UpdateGoldens()
{
    return qEnvironmentVariable("FOLIOSET_UPDATE_GOLDEN") == QLatin1String("1");
}

} // namespace

::testing::AssertionResult SameImage(const QImage& expected, const QImage& actual, const std::string& name)
{
    // Images of different sizes fail without writing any diff.
    if (expected.size() != actual.size())
        return ::testing::AssertionFailure() << name << ": size " << actual.width() << "x" << actual.height()
                                             << ", expected " << expected.width() << "x" << expected.height();
    int count = 0, fx = -1, fy = -1;
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if ((expected.pixel(x, y) & 0xFFFFFF) != (actual.pixel(x, y) & 0xFFFFFF)) {
                // Pixels are scanned row by row, so the one recorded is the first differing pixel
                // in reading order.
                if (count++ == 0)
                    fx = x, fy = y;
            }
    if (count == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << name << ": " << count << " pixels differ, the first at (" << fx << ", "
                                         << fy << "); diff in " << WriteDiff(expected, actual, name);
}

::testing::AssertionResult MatchesGolden(const QImage& image, const std::string& golden)
{
    const QString path = QString::fromUtf8(FOLIOSET_TEST_DATA) + "/" + QString::fromStdString(golden) + ".png";
    if (UpdateGoldens()) {
        // In update mode the image becomes the golden and the check passes without comparing
        // anything.
        if (!image.save(path))
            return ::testing::AssertionFailure() << "cannot write the golden " << path.toStdString();
        return ::testing::AssertionSuccess();
    }
    QImage expected(path);
    if (expected.isNull())
        return ::testing::AssertionFailure() << "no golden " << path.toStdString()
                                             << " (run with FOLIOSET_UPDATE_GOLDEN=1 to write it)";
    return SameImage(expected, image, golden);
}

} // namespace testsupport

namespace testsupport {

QRect InkBounds(const QImage& image, QRgb background)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != (background & 0xFFFFFF))
                box |= QRect(x, y, 1, 1);
    return box;
}

int CountPixels(const QImage& image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return n;
}

} // namespace testsupport
