/*
 * Tests the numeric, hexadecimal and plane-geometry helpers. The rounding helpers are checked
 * against hand-picked halves and int32_t limits. They are also checked against ExtendedRound, a
 * long double reference, over hundreds of thousands of seeded pseudo-random probes that are the
 * same on every run. The hex tests cover parsing, which throws platform::EConvertError on bad
 * text, even-length formatting, and tables that spell each hex digit as four pattern characters.
 * The geometry tests cover angles, distances, rectangle ordering, rotation, perpendicular feet and
 * line crossings, including outputs left untouched on degenerate input.
 */
#include "engine/UnitFunc/UnitFunc.h"

#include "engine/GeomTypes.h"

#include "platform/runtime/ConvertError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr double kPi = std::numbers::pi;

TEST(UnitFunc, ExchangeDoubleSwaps)
{
    double a = 1.5, b = -2;
    ExchangeDouble(a, b);
    EXPECT_EQ(a, -2);
    EXPECT_EQ(b, 1.5);
}

// RoundHalfAway rounds ties away from zero and clamps to the int32_t range. A rounded value at or
// beyond a limit gives that limit, the infinities give the limits, and NaN gives 0. For example,
// 2147483646.5 rounds to 2147483647, which is kMax, and -2147483647.5 rounds to -2147483648, which
// is kMin.
TEST(UnitFunc, RoundHalfAwayRoundsHalvesAwayFromZeroAndSaturates)
{
    constexpr double kInf = std::numeric_limits<double>::infinity();
    const struct {
        double x;
        int32_t expected;
    } cases[] = {
        {2.5, 3},
        {-2.5, -3},
        {0.49, 0},
        {0.5, 1},
        {-0.5, -1},
        {-0.49, 0},
        {0.0, 0},
        {-0.0, 0},
        {1.4999, 1},
        {-1.5, -2},
        // In doubles 0.49999999999999994 + 0.5 is 1; the rounding must not add a half.
        {0.49999999999999994, 0},
        {-0.49999999999999994, 0},
        {4503599627370495.5, kMax},
        {std::numeric_limits<double>::denorm_min(), 0},
        {2147483646.4, 2147483646},
        {-2147483647.4, -2147483647},
        {2147483646.5, kMax},
        {2147483647.4, kMax},
        {2147483647.5, kMax},
        {4294967295.5, kMax},
        {4294967296.0, kMax},
        {1e12, kMax},
        {-2147483647.5, kMin},
        {-2147483648.4, kMin},
        {-2147483648.5, kMin},
        {-4294967296.0, kMin},
        {-1e12, kMin},
        {kInf, kMax},
        {-kInf, kMin},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoundHalfAway(c.x), c.expected) << c.x;
}

// The rounding as the drawing code formed it, in extended precision.
int32_t ExtendedRound(long double X)
{
    // NaN is handled first: every comparison with NaN is false, and casting NaN to an integer is
    // undefined.
    if (std::isnan(X))
        return 0;
    // Where long double is wider than double, adding the half here does not round, so
    // 0.49999999999999994 + 0.5 stays below 1 and truncates to 0.
    const long double t = std::trunc(X >= 0 ? X + 0.5L : X - 0.5L);
    // The clamp is applied to the truncated value, so a result equal to kMax returns through this
    // branch, and nothing below kMin reaches the cast.
    if (t >= kMax)
        return kMax;
    if (t <= kMin)
        return kMin;
    return static_cast<int32_t>(t);
}

// Values at, next to and between halves across the whole range, with both signs.
std::vector<double> RoundingProbes()
{
    std::vector<double> probes;
    // A fixed seed gives the same probe set on every run, so a failing value can be reproduced.
    std::mt19937_64 bits(17);
    for (int i = 0; i < 200000; ++i) {
        // Exponents from -20 to 49 scale a 12-bit integer, so the whole numbers run from 0 to far
        // past the int32_t range. trunc drops the fraction that negative exponents leave.
        const int exponent = static_cast<int>(bits() % 70) - 20;
        const double whole = std::trunc(std::ldexp(static_cast<double>(bits() % 4096), exponent));
        // A random sign and a random plus or minus 0.5 put the probe exactly on a half; for
        // example, whole 6 with signs + and - gives -5.5.
        const double half = (bits() % 2 ? whole : -whole) + (bits() % 2 ? 0.5 : -0.5);
        // Six probes per round: the half, its neighbours one step toward zero, upward and
        // downward, the whole number itself, and a random 64-bit value scaled by 2^(exponent -
        // 64).
        probes.insert(probes.end(), {half, std::nextafter(half, 0.0), std::nextafter(half, 1e300),
                                     std::nextafter(half, -1e300), whole,
                                     std::ldexp(static_cast<double>(bits()), exponent - 64)});
    }
    return probes;
}

TEST(UnitFunc, RoundHalfAwayInDoublesMatchesTheExtendedRounding)
{
    // ASSERT stops at the first mismatch, and the hexfloat output shows the exact bits of the
    // failing value.
    for (const double x : RoundingProbes())
        ASSERT_EQ(RoundHalfAway(x), ExtendedRound(x)) << std::hexfloat << x;
}

// Under the default rounding mode, nearbyint rounds ties to even, so it is the reference for
// RoundHalfEven.
TEST(UnitFunc, RoundHalfEvenMatchesTheLibrarysNearbyInt)
{
    // The extra probes add ties of both parities and values at the int32_t edges. Values whose
    // rounding falls outside int32_t are skipped by the filter below, so clamping is not checked
    // here.
    std::vector<double> probes = RoundingProbes();
    for (const double x : {0.5, 1.5, 2.5, -0.5, -1.5, -2.5, -0.0, 2147483646.5, 2147483647.4, -2147483647.5,
                           -2147483648.4, 1e-300, -1e-300, 4503599627370495.5})
        probes.push_back(x);
    for (const double x : probes) {
        if (const double n = std::nearbyint(x); n >= kMin && n <= kMax) { // casts of the rest are undefined
            ASSERT_EQ(RoundHalfEven(x), static_cast<int32_t>(n)) << std::hexfloat << x;
        }
    }
}

// Besides the ties, the cases check when clamping applies. {3e9, 1, -3e9 + 0.5} has a product
// outside int32_t, but its sum of 0.5 rounds to 1, so only the final sum is clamped. Infinity
// times 0 is NaN and gives 0.
TEST(UnitFunc, RoundScaledHalfAwayMatchesTheExtendedProductAndSum)
{
    constexpr double kInf = std::numeric_limits<double>::infinity();
    const struct {
        double x, k, b;
        int32_t expected;
    } cases[] = {
        // In doubles these land on the half and round away; the extended sum lies short of it.
        {0x1.cb783650ac87cp+7, 0x1.90ap+8, -1372, 90665},
        {-0x1.6220b2f5654e5p+5, 0x1.99088p+9, 1776, -34436},
        {0x1.265bbe4a094cep-6, 0x1.277ap+15, -812, -132},
        {2.5, 1, 0, 3},
        {-2.5, 1, 0, -3},
        {0.49999999999999994, 1, 0, 0},
        {1.25, 2, 100, 103},
        {-1.25, 2, 100, 98},
        {0.25, 2, -100, -100},
        {3e9, 1, -3e9 + 0.5, 1},
        {2e9, 2, 0, kMax},
        {-2e9, 2, 0, kMin},
        {kInf, 1, 0, kMax},
        {1, kInf, -5, kMax},
        {std::numeric_limits<double>::quiet_NaN(), 1, 0, 0},
        {kInf, 0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RoundScaledHalfAway(c.x, c.k, c.b), c.expected) << c.x << " * " << c.k << " + " << c.b;
        // The second check ties every case to the reference, so an expected value that disagrees
        // with ExtendedRound also fails.
        EXPECT_EQ(RoundScaledHalfAway(c.x, c.k, c.b),
                  ExtendedRound(static_cast<long double>(c.x) * c.k + c.b));
    }
}

TEST(UnitFunc, RoundScaledHalfAwayMatchesTheExtendedRoundingNearEveryHalf)
{
    // Zooms and offsets as the views use them; X chosen to land on or next to a half.
    std::mt19937_64 bits(31);
    for (int i = 0; i < 300000; ++i) {
        // k is an integer from 1 to 1000000 scaled by 2^0 down to 2^-23, which spans small
        // fractional zooms up to a million.
        const double k = std::ldexp(static_cast<double>(bits() % 1000000 + 1), -static_cast<int>(bits() % 24));
        const double b = static_cast<double>(bits() % 8000) - 4000;
        // The target halves lie from -199999.5 to 199999.5.
        const double half = static_cast<double>(static_cast<int64_t>(bits() % 400000) - 200000) + 0.5;
        // Solving for x aims x * k + b at the half, but the division can leave x just off it. The
        // loop checks this x and then two more, each one step up or down at random from the last.
        double x = (half - b) / k;
        for (int step = 0; step < 3; ++step, x = std::nextafter(x, bits() % 2 ? 1e300 : -1e300))
            ASSERT_EQ(RoundScaledHalfAway(x, k, b), ExtendedRound(static_cast<long double>(x) * k + b))
                << std::hexfloat << x << " * " << k << " + " << b;
    }
}

// The bounds may come in either order. The margin admits 9e-10 past a bound but not 2e-9, and NaN
// is never in range.
TEST(UnitFunc, InRangeEpsAllowsEitherOrderAndAMargin)
{
    const struct {
        double v, a, b;
        bool expected;
    } cases[] = {
        {5, 10, 5, true},
        {7, 10, 5, true},
        {4.9999999999, 5, 10, true},
        {4.99, 5, 10, false},
        {10.0000000009, 5, 10, true},
        {10.000000002, 10, 5, false},
        {3, 3, 3, true},
        {std::nan(""), 0, 10, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InRangeEps(c.v, c.a, c.b), c.expected) << c.v << " in " << c.a << " .. " << c.b;
}

// The argument is an unsigned 32-bit value, and zero still gives one digit.
TEST(UnitFunc, IntToBinStrHasNoLeadingZeros)
{
    EXPECT_EQ(IntToBinStr(0), "0");
    EXPECT_EQ(IntToBinStr(1), "1");
    EXPECT_EQ(IntToBinStr(5), "101");
    EXPECT_EQ(IntToBinStr(4294967295u), std::string(32, '1'));
    EXPECT_EQ(IntToBinStr(0x80000000u), std::string("1").append(31, '0'));
}

// Digit 1 is the units digit, and k of 0 acts as 1. A negative n gives a negative digit, so the
// units digit of kMin is -8. A position past the number's digits gives 0.
TEST(UnitFunc, DecimalDigitCountsFromTheUnits)
{
    const struct {
        int32_t n;
        uint8_t k;
        int32_t expected;
    } cases[] = {
        {1234, 1, 4},   {1234, 3, 2},  {1234, 0, 4},  {-1234, 1, -4}, {1234, 4, 1},
        {1234, 5, 0},   {kMax, 10, 2}, {kMin, 10, -2}, {kMin, 1, -8},
        // A 32-bit value has no eleventh digit.
        {kMax, 11, 0},  {123, 255, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecimalDigit(c.n, c.k), c.expected) << c.n << " digit " << int(c.k);
}

// Hex digits of either case are read as a 32-bit pattern and returned as int32_t, so "FFFFFFFF" is
// -1 and "80000000" is kMin. Any number of leading zeros is accepted.
TEST(UnitFunc, HexStrToIntReadsHexadecimalText)
{
    const struct {
        const char* text;
        int32_t expected;
    } cases[] = {
        {"0000FF", 255},      {"ff", 255},       {"0", 0},          {"aBc", 0xABC},
        {"FFFFFFFF", -1},     {"7FFFFFFF", kMax}, {"80000000", kMin},
        {"000000000001", 1}, // leading zeros do not count as digits
        {"00000000FFFFFFFF", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HexStrToInt(c.text), c.expected) << c.text;
}

// Empty text, spaces, signs, prefixes, non-hex characters, nine significant digits and an embedded
// NUL all throw.
TEST(UnitFunc, HexStrToIntRefusesOtherText)
{
    const std::string bad[] = {"", "12 ", " 12", "-1", "+1", "$FF", "0x1", "G", "1FFFFFFFF",
                               std::string("1\0", 2)};
    // ADD_FAILURE runs only when no exception is thrown. An exception of another type escapes the
    // catch and fails the test.
    for (const auto& text : bad) {
        try {
            HexStrToInt(text);
            ADD_FAILURE() << "no error for '" << text << "'";
        } catch (const platform::EConvertError& e) {
            EXPECT_STREQ(e.what(), "変換できません") << text;
        }
    }
}

// The digits are upper case, with one leading zero added when their count is odd, so 256 gives
// "0100". A negative value gives an empty string.
TEST(UnitFunc, IntToHexEvenWritesAnEvenNumberOfDigits)
{
    const struct {
        int32_t n;
        const char* expected;
    } cases[] = {
        {0, "00"},          {15, "0F"},           {255, "FF"},
        {256, "0100"},      {65535, "FFFF"},      {65536, "010000"},
        {16777215, "FFFFFF"}, {16777216, "01000000"}, {kMax, "7FFFFFFF"},
        {0xFF0000, "FF0000"}, {-1, ""},           {kMin, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IntToHexEven(c.n), c.expected) << c.n;
}

// Entry i is the largest value that fits in i + 1 hex digits, and the last entry stops at
// 0x7FFFFFFF.
TEST(UnitFunc, HexDigitLimitsStopAtTheSignedMaximum)
{
    EXPECT_EQ(HexDigitLimits.front(), 0xF);
    EXPECT_EQ(HexDigitLimits[3], 0xFFFF);
    EXPECT_EQ(HexDigitLimits.back(), 0x7FFFFFFF);
}

TEST(UnitFunc, SpellingTablesSpellEachDigitsBitsMostSignificantFirst)
{
    const struct {
        const THexSpellTab* table;
        char one, zero;
    } tables[] = {{&HexBinTab, '1', '0'}, {&HexDashTab, '-', ' '}, {&HexWaveTab, '~', '_'}};
    for (const auto& t : tables) {
        // Each table ends with the 22 digit characters that its first 22 patterns spell. Positions
        // 16 to 21 hold upper-case A to F, which map back to 10 to 15 by subtracting 6.
        ASSERT_EQ(t.table->back(), "0123456789abcdefABCDEF");
        for (size_t pos = 0; pos < 22; ++pos) {
            const int value = pos < 16 ? int(pos) : int(pos) - 6;
            std::string expected;
            // Bit 3 is written first, so 5 becomes zero-one-zero-one.
            for (int bit = 3; bit >= 0; --bit)
                expected += (value >> bit) & 1 ? t.one : t.zero;
            EXPECT_EQ((*t.table)[pos], expected) << "digit " << t.table->back()[pos];
        }
    }
}

// Leading zero digits are dropped whole, so "00A" spells only A and "0F" spells only F. All zeros
// or empty text give the character "0". Any invalid character gives an empty string, whatever was
// spelled before it.
TEST(UnitFunc, HexArtSpellsDigitsThroughItsTable)
{
    const struct {
        std::string (*spell)(const std::string&);
        const char* text;
        const char* expected;
    } cases[] = {
        {HexToBinStr, "F0F0", "1111000011110000"},
        {HexToBinStr, "FF", "11111111"},
        {HexToBinStr, "00A", "1010"},
        {HexToBinStr, "aA", "10101010"},
        {HexToBinStr, "000", "0"},
        {HexToBinStr, "", "0"},
        {HexToBinStr, "0x1", ""},
        {HexToBinStr, "1G", ""}, // what was built is dropped
        {HexToBinStr, " 1", ""},
        {HexToDashArt, "5", " - -"},
        {HexToDashArt, "0F", "----"},
        {HexToDashArt, "0", "0"}, // the digit, not a blank
        {HexToDashArt, "g", ""},
        {HexToWaveArt, "5", "_~_~"},
        {HexToWaveArt, "C3", "~~____~~"},
        {HexToWaveArt, "", "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.spell(c.text), c.expected) << "'" << c.text << "'";
}

// The angle runs counter-clockwise from +X with y pointing up, in the range from 0 up to but not
// including 2π. A zero-length line gives 0.
TEST(UnitFunc, LineAngleRunsFromZeroBelowTwoPi)
{
    const struct {
        double x2, y2, expected;
    } cases[] = {
        {1, 0, 0},           {0, 1, kPi / 2}, {-1, 0, kPi}, {0, -1, 3 * kPi / 2},
        {0, 0, 0},           {1, -1, 7 * kPi / 4},
        // A tiny negative angle would round up to 2π itself.
        {1, -1e-300, 0},
    };
    for (const auto& c : cases) {
        const double angle = LineAngle(0, 0, c.x2, c.y2);
        EXPECT_DOUBLE_EQ(angle, c.expected) << c.x2 << ", " << c.y2;
        EXPECT_LT(angle, 2 * kPi);
    }
    // The angle is measured from the first point: (5, 4) lies straight below (5, 5).
    EXPECT_DOUBLE_EQ(LineAngle(5, 5, 5, 4), 3 * kPi / 2);
}

TEST(UnitFunc, PointDistance)
{
    EXPECT_DOUBLE_EQ(PointDistance(0, 0, 3, 4), 5);
    EXPECT_DOUBLE_EQ(PointDistance(1, 1, 1, 1), 0);
    EXPECT_DOUBLE_EQ(PointDistance(-1, 2, -4, -2), 5);
}

// Each axis is swapped on its own, so afterwards X1 <= X2 and Y1 <= Y2.
TEST(UnitFunc, NormalizeRectOrdersBothAxes)
{
    const struct {
        TDRect in, out;
    } cases[] = {
        {{5, 6, 1, 2}, {1, 2, 5, 6}},
        {{1, 2, 5, 6}, {1, 2, 5, 6}},
        {{5, 2, 1, 6}, {1, 2, 5, 6}},
        {{1, 6, 5, 2}, {1, 2, 5, 6}},
    };
    // c is taken by value because NormalizeRect edits c.in in place.
    for (auto c : cases) {
        NormalizeRect(c.in.X1, c.in.Y1, c.in.X2, c.in.Y2);
        EXPECT_EQ(c.in, c.out);
    }
}

// The point (px, py) turns about the centre (cx, cy) by the angle in radians. For example, (2, 1)
// turned about (1, 1) by π lands on (0, 1). An angle of 0 returns the input exactly.
TEST(UnitFunc, RotatePointTurnsCounterClockwise)
{
    // x and y are outputs only, so they start unset.
    double x, y;
    RotatePoint(x, y, 1, 0, 0, 0, kPi / 2);
    EXPECT_NEAR(x, 0, 1e-15);
    EXPECT_NEAR(y, 1, 1e-15);
    RotatePoint(x, y, 2, 1, 1, 1, kPi);
    EXPECT_NEAR(x, 0, 1e-15);
    EXPECT_NEAR(y, 1, 1e-15);
    RotatePoint(x, y, 3, 4, 1, 1, 0);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 4);
}

// The return is 0 when the foot lies on the segment, ends included, -1 before P1 and 1 past P2. d
// is signed: positive on the left of the way from P1 to P2, which is why the reversed segment
// gives a negative d.
TEST(UnitFunc, PerpendicularFootGivesFootSideAndPlace)
{
    const struct {
        double x1, y1, x2, y2, px, py;
        double fx, fy, d;
        int32_t expected;
    } cases[] = {
        {0, 0, 10, 0, 5, 3, 5, 0, 3, 0},
        {0, 0, 10, 0, -1, -2, -1, 0, -2, -1},
        {0, 0, 10, 0, 11, 0, 11, 0, 0, 1},
        {0, 0, 10, 0, 0, 4, 0, 0, 4, 0},   // the ends belong to the segment
        {0, 0, 10, 0, 10, -4, 10, 0, -4, 0},
        {0, 0, 10, 10, 0, 10, 5, 5, std::sqrt(50.0), 0},
        {10, 10, 0, 0, 0, 10, 5, 5, -std::sqrt(50.0), 0}, // the way reversed: the right side
        {1, 1, 1, 1, 3, 5, 3, 1, 4, 1}, // a segment of length 0 measures along X through P1
    };
    for (const auto& c : cases) {
        // The outputs start at 0 so that a value that is never written cannot pass by chance.
        double fx = 0, fy = 0, d = 0;
        EXPECT_EQ(PerpendicularFoot(fx, fy, d, c.x1, c.y1, c.x2, c.y2, c.px, c.py), c.expected)
            << c.px << ", " << c.py;
        EXPECT_NEAR(fx, c.fx, 1e-12);
        EXPECT_NEAR(fy, c.fy, 1e-12);
        EXPECT_NEAR(d, c.d, 1e-12);
    }
}

// The crossing is that of the infinite lines through P1P2 and P3P4, so segments that never meet
// still give a point, here (20, 20).
TEST(UnitFunc, LineCrossCrossesUnboundedLines)
{
    const struct {
        double x1, y1, x2, y2, x3, y3, x4, y4;
        double x, y;
    } cases[] = {
        {0, 0, 1, 1, 0, 1, 1, 0, 0.5, 0.5},
        {2, 0, 2, 5, 0, 3, 5, 3, 2, 3},      // vertical with horizontal
        {0, 3, 5, 3, 2, 0, 2, 5, 2, 3},      // horizontal with vertical
        {0, 0, 1, 1, 10, 0, 11, 2, 20, 20},  // beyond both segments
        // |a1| exactly at the tolerance with a horizontal second line.
        {0, 0, 1, 1e-15, 0, 1, 1, 1, 1e15, 1},
    };
    for (const auto& c : cases) {
        double x = -7, y = -7;
        EXPECT_EQ(LineCross(x, y, c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4), 1);
        // The X tolerance is relative, so the 1e15 result is held to about one part in a billion.
        EXPECT_NEAR(x, c.x, 1e-9 * std::max(1.0, std::fabs(c.x)));
        EXPECT_NEAR(y, c.y, 1e-9);
    }
}

// Parallel, coincident and zero-length lines return 0 without writing x or y.
TEST(UnitFunc, LineCrossLeavesTheOutputForDegenerateLines)
{
    const struct {
        const char* name;
        double x1, y1, x2, y2, x3, y3, x4, y4;
    } cases[] = {
        {"parallel", 0, 0, 1, 1, 0, 1, 1, 2},
        {"both horizontal", 0, 0, 1, 0, 0, 1, 5, 1},
        {"both vertical", 0, 0, 0, 1, 1, 0, 1, 3},
        {"first a point", 1, 1, 1, 1, 0, 0, 1, 2},
        {"second a point", 0, 0, 1, 2, 3, 3, 3, 3},
        {"same line", 0, 0, 1, 1, 2, 2, 3, 3},
    };
    for (const auto& c : cases) {
        // These values serve as markers that any write would change.
        double x = -7, y = 9;
        EXPECT_EQ(LineCross(x, y, c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4), 0) << c.name;
        EXPECT_EQ(x, -7) << c.name;
        EXPECT_EQ(y, 9) << c.name;
    }
}

} // namespace
