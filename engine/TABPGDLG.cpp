#include "engine/TABPGDLG.h"

#include "engine/UnitGvar.h"

#include <algorithm>
#include <cmath>

TLtypePatterns LtypePat;
TLtypePitches LtypePitch;
TLtypePitches PrLtypePitch;
TRandAmps RandAmp;
TRandAmps PrRandAmp;

namespace {

// Turns the pattern so that it starts with "1" and ends with "0", keeping its length.
std::string RotateToDashStart(std::string p)
{
    if (p.back() == '1') {
        auto lastZero = p.find_last_of('0');
        std::rotate(p.begin(), p.begin() + lastZero + 1, p.end());
    } else {
        std::rotate(p.begin(), p.begin() + p.find_first_of('1'), p.end());
    }
    return p;
}

TDashPattern DashLengths(const std::string& rotated, double unit)
{
    TDashPattern lengths;
    size_t pos = 0;
    const size_t last = rotated.size() - 1;
    while (rotated.size() - pos > 1) {
        size_t ones = 0;
        while (pos < last && rotated[pos] == '1') {
            ++ones;
            ++pos;
        }
        size_t zeros = 0;
        while (pos <= last && rotated[pos] == '0') {
            ++zeros;
            if (pos == last)
                break; // the pattern's last "0" is counted and kept
            ++pos;
        }
        lengths.push_back(static_cast<double>(ones) * unit);
        lengths.push_back(static_cast<double>(zeros) * unit);
    }
    return lengths;
}

} // namespace

void MakeLtypeDash(int n, const std::string& pattern, double pitch)
{
    TDashPattern& entry = Printing ? PrDash[n] : Dash[n];
    // Only "1"s, only "0"s, nothing or other characters cannot be turned into dashes and gaps.
    if (pattern.find('1') == std::string::npos || pattern.find('0') == std::string::npos
        || pattern.find_first_not_of("01") != std::string::npos) {
        entry.clear();
        return;
    }
    entry = DashLengths(RotateToDashStart(pattern), std::nearbyint(pitch));
}
