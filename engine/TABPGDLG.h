#pragma once
// The line-type settings that the settings loader reads from Jw_cad and that the
// renderer's random lines and the dash tables are made from. Qt-free, so that the
// engine and the settings dialog share them.
#include "engine/IndexTable.h"

#include <string>

using TLtypePatterns = TIndexTable<std::string, 1, 19>;
using TLtypePitches = TIndexTable<double, 1, 19>;
using TRandAmps = TIndexTable<double, 11, 15>;

// Bit pattern of line type n as "1" and "0" characters; entry 10 stays empty.
extern TLtypePatterns LtypePat;
extern TLtypePitches LtypePitch;   // screen pitch; entry 10 stays 0
extern TLtypePitches PrLtypePitch; // printer pitch of types 1 .. 9 and 11 .. 15
extern TRandAmps RandAmp;          // screen amplitude of the random lines 11 .. 15
extern TRandAmps PrRandAmp;        // printer amplitude of the random lines 11 .. 15

// Builds the dash table of line type n (PrDash while Printing, else Dash) from a
// "1"/"0" pattern: dash, gap, dash, gap ... lengths in pitches. A pattern without
// both a "1" and a "0" has no dashes and leaves the entry empty.
void MakeLtypeDash(int n, const std::string& pattern, double pitch);
