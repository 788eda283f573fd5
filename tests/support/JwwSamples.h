#pragma once
// Drawings made with the test writer, for tests, the corpus and the benchmarks.
#include "tests/support/JwwWriter.h"

namespace testsupport {

// One entity of every class (a point of pen style 100, a solid of colour 10, a
// dimension and a reference among them), in the main list and in two definitions,
// one placing the other.
JwwDrawing JwwEveryClassDrawing(uint32_t version);

// Every figure of the renderer on an A3 sheet: arcs, circles and tilted ellipses,
// dashed and solid, the solids and every circle-solid kind round and elliptical,
// a text and a dimension, references (turned and scaled) to a definition that holds
// them all and a nested reference, and one to a definition that refers to itself.
JwwDrawing JwwFiguresDrawing(uint32_t version = 600);

// count elliptical tangent-segment solids (pen style 101) on a grid over the middle of
// an A3 sheet, each one's arc starting at the top of its ellipse, at its grid point,
// and turning 0.8 radians: a radius far beyond the sheet centres them below it and
// runs their arcs off it, their segments thinner than a pixel on it.
JwwDrawing JwwSegmentSolidsDrawing(int count, double radius, double flatness);

// The bytes of a drawing of count entities in the mix of a real drawing (mostly
// lines, then points, arcs, texts, solids, references and dimensions) and ten
// definitions; written piece by piece, so that millions of entities take little memory.
std::string JwwMixedBytes(size_t count, uint32_t version = 700);

} // namespace testsupport
