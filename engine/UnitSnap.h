#pragma once
// Snapping a clicked paper point to the nearest notable point of the sheet.

// Searches, in this order, the paper corners, the corners of every view of the
// current layout, the crossings of the drawing's lines with the edges of every
// shown view, and the drawing's points in every shown view; the first candidate
// within 5 bitmap pixels in X and in Y wins. True with (X, Y) moved onto it, or
// False with (X, Y) unchanged. Layer and group states play no part.
bool SnapPoint(double& X, double& Y);
