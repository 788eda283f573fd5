#include "engine/UnitFunc/UnitFunc.h"

#include "platform/runtime/ConvertError.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

// ---- Numbers ----

void ExchangeDouble(double& A, double& B)
{
    std::swap(A, B);
}

namespace {

constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kIntMin = std::numeric_limits<int32_t>::min();

// The rounding of X + 0.5 (or - 0.5) in extended precision, cut to whole; it decides
// the cases that doubles cannot: values within a hair of a half, huge values, NaN.
int32_t RoundExtended(long double X)
{
    if (std::isnan(X))
        return 0;
    const long double t = std::trunc(X >= 0 ? X + 0.5L : X - 0.5L);
    // A far-off point must land beyond the bitmap's edge, not wrap to its other side.
    if (t >= static_cast<long double>(kIntMax))
        return kIntMax;
    if (t <= static_cast<long double>(kIntMin))
        return kIntMin;
    return static_cast<int32_t>(t);
}

} // namespace

int32_t RoundHalfAway(double X)
{
    // Beyond 2^32 (and for NaN) the slow path saturates; below it the whole part and the
    // fraction are exact in doubles, so the result is the extended one.
    constexpr double kFast = 4294967296.0;
    if (!(std::fabs(X) < kFast))
        return RoundExtended(X);
    int64_t n = static_cast<int64_t>(X);
    const double fraction = X - static_cast<double>(n);
    if (fraction >= 0.5)
        ++n;
    else if (fraction <= -0.5)
        --n;
    return static_cast<int32_t>(std::clamp<int64_t>(n, kIntMin, kIntMax));
}

int32_t RoundScaledHalfAway(double X, double K, double B)
{
    // Below 2^30 the double X * K + B is within 2^-22 of the exact value and the
    // extended one within 2^-33: farther than 2^-20 from a half, all three round alike.
    constexpr double kFast = 1073741824.0;
    constexpr double kMargin = 1.0 / 1048576;
    const double scaled = X * K;
    const double d = scaled + B;
    if (std::fabs(scaled) < kFast && std::fabs(d) < kFast) {
        const auto n = static_cast<int32_t>(d);
        const double fraction = d - n;
        if (std::fabs(std::fabs(fraction) - 0.5) > kMargin)
            return n + (fraction > 0.5) - (fraction < -0.5);
    }
    return RoundExtended(static_cast<long double>(X) * K + B);
}

bool InRangeEps(double V, double A, double B)
{
    constexpr double eps = 1e-9;
    return std::min(A, B) - eps <= V && V <= std::max(A, B) + eps;
}

std::string IntToBinStr(uint32_t N)
{
    std::string digits;
    do {
        digits.push_back(static_cast<char>('0' + (N & 1)));
        N >>= 1;
    } while (N != 0);
    std::reverse(digits.begin(), digits.end());
    return digits;
}

int32_t DecimalDigit(int32_t N, uint8_t K)
{
    // No 32-bit value has an eleventh digit; the power would not fit either.
    if (K > 10)
        return 0;
    int32_t p = 1;
    for (int i = 2; i <= K; ++i)
        p *= 10;
    return (N / p) % 10;
}

// ---- Hexadecimal text ----

namespace {

[[noreturn]] void RaiseNotConvertible()
{
    throw platform::EConvertError("変換できません");
}

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::string HexSpelled(const std::string& S, const THexSpellTab& table)
{
    const std::string_view digitString = table.back();
    const auto first = S.find_first_not_of('0');
    if (first == std::string::npos)
        return "0";
    std::string result;
    for (const char c : std::string_view(S).substr(first)) {
        const auto pos = digitString.find(c);
        if (pos == std::string_view::npos)
            return "";
        result += table[pos];
    }
    return result;
}

} // namespace

int32_t HexStrToInt(const std::string& S)
{
    if (S.empty())
        RaiseNotConvertible();
    uint32_t value = 0;
    int significant = 0;
    for (const char c : S) {
        const int digit = HexDigitValue(c);
        if (digit < 0)
            RaiseNotConvertible();
        if (significant > 0 || digit != 0)
            ++significant;
        if (significant > 8)
            RaiseNotConvertible();
        value = (value << 4) | static_cast<uint32_t>(digit);
    }
    return static_cast<int32_t>(value);
}

std::string IntToHexEven(int32_t N)
{
    if (N < 0)
        return "";
    const auto fits = std::find_if(HexDigitLimits.begin(), HexDigitLimits.end(),
                                   [N](int32_t limit) { return limit >= N; });
    int count = static_cast<int>(fits - HexDigitLimits.begin()) + 1;
    count += count % 2;
    std::string text(static_cast<size_t>(count), '0');
    auto value = static_cast<uint32_t>(N);
    for (auto it = text.rbegin(); it != text.rend(); ++it, value >>= 4)
        *it = "0123456789ABCDEF"[value & 0xF];
    return text;
}

std::string HexToBinStr(const std::string& S)
{
    return HexSpelled(S, HexBinTab);
}

std::string HexToDashArt(const std::string& S)
{
    return HexSpelled(S, HexDashTab);
}

std::string HexToWaveArt(const std::string& S)
{
    return HexSpelled(S, HexWaveTab);
}

// ---- Plane geometry ----

double LineAngle(double X1, double Y1, double X2, double Y2)
{
    constexpr double twoPi = 6.283185307179586;
    double angle = std::atan2(Y2 - Y1, X2 - X1);
    if (angle < 0)
        angle += twoPi;
    // A tiny negative angle rounds up to 2π itself, which is the direction 0.
    if (angle >= twoPi)
        angle = 0;
    return angle;
}

double PointDistance(double X1, double Y1, double X2, double Y2)
{
    return std::sqrt((X2 - X1) * (X2 - X1) + (Y2 - Y1) * (Y2 - Y1));
}

void NormalizeRect(double& X1, double& Y1, double& X2, double& Y2)
{
    if (X1 > X2)
        ExchangeDouble(X1, X2);
    if (Y2 < Y1)
        ExchangeDouble(Y1, Y2);
}

void RotatePoint(double& RX, double& RY, double X, double Y, double CX, double CY, double Angle)
{
    const double c = std::cos(Angle);
    const double s = std::sin(Angle);
    RX = CX + c * (X - CX) - s * (Y - CY);
    RY = CY + s * (X - CX) + c * (Y - CY);
}

int32_t PerpendicularFoot(double& FX, double& FY, double& D, double X1, double Y1, double X2,
                          double Y2, double PX, double PY)
{
    constexpr double eps = 1e-15;
    const double theta = std::atan2(Y2 - Y1, X2 - X1);
    double endX, endY, footX, footY;
    RotatePoint(endX, endY, X2, Y2, X1, Y1, -theta);
    RotatePoint(footX, footY, PX, PY, X1, Y1, -theta);
    RotatePoint(FX, FY, footX, Y1, X1, Y1, theta);
    D = footY - Y1;
    if (footX <= X1 - eps)
        return -1;
    if (footX >= endX + eps)
        return 1;
    return 0;
}

int32_t LineCross(double& X, double& Y, double X1, double Y1, double X2, double Y2, double X3,
                  double Y3, double X4, double Y4)
{
    constexpr double eps = 1e-15;
    const double a1 = Y2 - Y1, b1 = X1 - X2, c1 = a1 * X1 + b1 * Y1;
    const double a2 = Y4 - Y3, b2 = X3 - X4, c2 = a2 * X3 + b2 * Y3;
    const auto tiny = [](double v) { return std::fabs(v) < eps; };
    if ((tiny(a1) && tiny(b1)) || (tiny(a2) && tiny(b2)) || (tiny(a1) && tiny(a2)) ||
        (tiny(b1) && tiny(b2)) || tiny(a1 * b2 - a2 * b1))
        return 0;
    // Solving by the first line whenever a1 is not tiny: at |a1| = eps exactly a2 may
    // be 0, and solving by the second line would divide by it.
    if (!tiny(a1)) {
        Y = (c2 - a2 * c1 / a1) / (b2 - a2 * b1 / a1);
        X = (c1 - b1 * Y) / a1;
    } else {
        Y = (c1 - a1 * c2 / a2) / (b1 - a1 * b2 / a2);
        X = (c2 - b2 * Y) / a2;
    }
    return 1;
}
