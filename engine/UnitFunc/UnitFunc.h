#pragma once
// Small shared routines: rounding to pixels, a tolerant range test, binary and
// hexadecimal text for colours and line-type patterns, and plane geometry on
// points given as pairs of doubles (radians, counter-clockwise, Y upward).
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

// ---- Numbers ----

void ExchangeDouble(double& A, double& B);

// X rounded to the nearest integer, halves away from zero; saturates at the 32-bit
// limits, and NaN gives 0.
int32_t RoundHalfAway(double X);
// X * K + B formed in extended precision (product, then sum), then rounded as
// RoundHalfAway; mostly computed in doubles, with the same result.
int32_t RoundScaledHalfAway(double X, double K, double B);

// X rounded to the nearest integer, halves to even, as a cast of std::nearbyint in
// the default rounding mode gives it: within the 32-bit range by adding and taking
// away 1.5 · 2^52, which leaves no fraction (a call into the maths library costs more
// than the rounding, once for every dash end); beyond it by that cast itself.
inline int32_t RoundHalfEven(double X)
{
    constexpr double kShift = 6755399441055744.0;
    if (std::fabs(X) < 2147483648.0)
        return static_cast<int32_t>((X + kShift) - kShift);
    return static_cast<int32_t>(std::nearbyint(X));
}

// V lies between A and B, in either order, with a margin of 1e-9.
bool InRangeEps(double V, double A, double B);

// N's binary digits, most significant first, no leading zeros ("0" for 0).
std::string IntToBinStr(uint32_t N);

// The K-th decimal digit of N from the units (K = 1 units, 0 counts as 1); a
// negative N gives a digit <= 0, and K beyond N's ten digits gives 0.
int32_t DecimalDigit(int32_t N, uint8_t K);

// ---- Hexadecimal text ----

// For 1 .. 8 digits the largest value that fits a 32-bit signed integer.
inline constexpr std::array<int32_t, 8> HexDigitLimits = {
    0xF, 0xFF, 0xFFF, 0xFFFF, 0xFFFFF, 0xFFFFFF, 0xFFFFFFF, 0x7FFFFFFF};

// 22 four-character spellings of the digit at the same position in the last
// entry, the digit string; the letters a-f and A-F spell alike.
using THexSpellTab = std::array<std::string_view, 23>;
inline constexpr std::string_view kHexDigits = "0123456789abcdefABCDEF";

inline constexpr THexSpellTab HexBinTab = {
    "0000", "0001", "0010", "0011", "0100", "0101", "0110", "0111",
    "1000", "1001", "1010", "1011", "1100", "1101", "1110", "1111",
    "1010", "1011", "1100", "1101", "1110", "1111", kHexDigits};
inline constexpr THexSpellTab HexDashTab = {
    "    ", "   -", "  - ", "  --", " -  ", " - -", " -- ", " ---",
    "-   ", "-  -", "- - ", "- --", "--  ", "-- -", "--- ", "----",
    "- - ", "- --", "--  ", "-- -", "--- ", "----", kHexDigits};
inline constexpr THexSpellTab HexWaveTab = {
    "____", "___~", "__~_", "__~~", "_~__", "_~_~", "_~~_", "_~~~",
    "~___", "~__~", "~_~_", "~_~~", "~~__", "~~_~", "~~~_", "~~~~",
    "~_~_", "~_~~", "~~__", "~~_~", "~~~_", "~~~~", kHexDigits};

// S read as hexadecimal (leading zeros free, at most 8 significant digits, their
// 32-bit pattern); raises platform::EConvertError "変換できません" on any other text.
int32_t HexStrToInt(const std::string& S);

// Upper-case hexadecimal with the fewest even number of digits ("00", "FF",
// "0100"); '' for N < 0.
std::string IntToHexEven(int32_t N);

// S's digits spelled through the table, leading zeros dropped; "0" when nothing is
// left, '' when S holds a character that is not a hexadecimal digit.
std::string HexToBinStr(const std::string& S);
std::string HexToDashArt(const std::string& S);
std::string HexToWaveArt(const std::string& S);

// ---- Plane geometry ----

// Direction of the way from (X1, Y1) to (X2, Y2), in [0, 2π).
double LineAngle(double X1, double Y1, double X2, double Y2);

double PointDistance(double X1, double Y1, double X2, double Y2);

// Swaps so that X1 <= X2 and Y1 <= Y2.
void NormalizeRect(double& X1, double& Y1, double& X2, double& Y2);

// (RX, RY) := (X, Y) turned about (CX, CY) by Angle.
void RotatePoint(double& RX, double& RY, double X, double Y, double CX, double CY, double Angle);

// Foot (FX, FY) of the perpendicular from P on the line P1P2 and the signed distance D
// (positive left of the way P1 -> P2); the result is -1 before P1, 1 beyond P2, 0 on
// the segment. A segment of length 0 measures along the X axis through P1.
int32_t PerpendicularFoot(double& FX, double& FY, double& D, double X1, double Y1, double X2,
                          double Y2, double PX, double PY);

// 1 and the crossing of the unbounded lines P1P2 and P3P4 in (X, Y); 0 with X, Y
// untouched when a line is a point or the lines are parallel.
int32_t LineCross(double& X, double& Y, double X1, double Y1, double X2, double Y2, double X3,
                  double Y3, double X4, double Y4);
