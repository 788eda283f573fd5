/*
 * Compares pictures pixel by pixel by colour alone. Marked combines 16 by 16 glyph resources on a
 * white field. ShowsGlyph grabs a widget's painted face and slides the glyph over every offset
 * where it fits whole, stopping at the first offset that matches. DifferentPixels counts unequal
 * pixels of two images of one size.
 */
#include "tests/editor/support/LayerGlyphs.h"

#include <QSet>
#include <QWidget>

namespace testsupport {

namespace {

constexpr QRgb kWhite = 0xFFFFFF;

QRgb Rgb(const QImage& image, int x, int y)
{
    // Masking off the alpha byte lets images of different formats compare by colour only.
    return image.pixel(x, y) & 0xFFFFFF;
}

bool ShowsGlyphAt(const QImage& face, const QImage& glyph, const QSet<QRgb>& marks, int dx, int dy)
{
    for (int y = 0; y < glyph.height(); ++y)
        for (int x = 0; x < glyph.width(); ++x) {
            const QRgb want = Rgb(glyph, x, y);
            const QRgb shown = Rgb(face, dx + x, dy + y);
            // A coloured glyph pixel must match exactly. A white one may show anything except a
            // mark's colour, such as the button's own background.
            if (want == kWhite ? marks.contains(shown) : shown != want)
                return false;
        }
    return true;
}

} // namespace

// ANDing RGB32 pixels keeps white as the identity and lets the darker mark win: red 0xFFFF0000 AND
// black 0xFF000000 gives black.
QImage Marked(const std::vector<std::string>& names)
{
    QImage out(16, 16, QImage::Format_RGB32);
    out.fill(Qt::white);
    for (const std::string& n : names) {
        const QImage g =
            QImage(QStringLiteral(":/glyphs/") + QString::fromStdString(n)).convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                out.setPixel(x, y, out.pixel(x, y) & g.pixel(x, y));
    }
    return out;
}

int DifferentPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

bool ShowsGlyph(QWidget& button, const QImage& glyph)
{
    const QImage face = button.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QSet<QRgb> marks;
    for (int y = 0; y < glyph.height(); ++y)
        for (int x = 0; x < glyph.width(); ++x)
            if (Rgb(glyph, x, y) != kWhite)
                marks.insert(Rgb(glyph, x, y));
    // Black and red are the marks' colours, whichever this glyph uses.
    marks.insert(0x000000);
    marks.insert(0xFF0000);
    // A face smaller than the glyph in either direction leaves no offset to try, so the result is
    // false.
    for (int dy = 0; dy + glyph.height() <= face.height(); ++dy)
        for (int dx = 0; dx + glyph.width() <= face.width(); ++dx)
            if (ShowsGlyphAt(face, glyph, marks, dx, dy))
                return true;
    return false;
}

} // namespace testsupport
