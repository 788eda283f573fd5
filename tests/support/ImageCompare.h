#pragma once
// Exact image comparison for drawing tests: against another image, or against
// a small golden PNG under tests/data/. Only on a mismatch are the actual picture
// and a diff (differing pixels red on a faded copy) written, to image-diffs/ in
// the build folder. With FOLIOSET_UPDATE_GOLDEN=1 a golden is (re)written
// instead of compared.
#include <QImage>
#include <gtest/gtest.h>

#include <string>

namespace testsupport {

// Pixel-exact equality of the colours (alpha is ignored); name labels the diff files.
::testing::AssertionResult SameImage(const QImage& expected, const QImage& actual, const std::string& name);

// Compares image with tests/data/<golden>.png.
::testing::AssertionResult MatchesGolden(const QImage& image, const std::string& golden);

} // namespace testsupport

namespace testsupport {

// The smallest rectangle holding every pixel whose colour is not background (null when none).
QRect InkBounds(const QImage& image, QRgb background);
// How many pixels have the colour (alpha ignored).
int CountPixels(const QImage& image, QRgb colour);

} // namespace testsupport
