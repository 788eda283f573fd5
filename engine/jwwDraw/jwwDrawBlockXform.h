#pragma once
// Placing the members of a block definition: a reference scales a member's
// coordinates from the definition's origin, moves the origin to its insertion
// point and turns the result about that point. Each routine changes the record
// it is given (a copy fetched from the block list).
#include "engine/jwwunit/jwwunit.h"

// The five values of a reference that place its members.
struct TBlockPlacement {
    double X = 0;
    double Y = 0;
    double ScaleX = 1;
    double ScaleY = 1;
    double Angle = 0; // radians, counter-clockwise
};

TBlockPlacement PlacementOf(const CDataBlock& Ref);
// A placement with a value that is not finite places nothing anywhere.
bool IsFinitePlacement(const TBlockPlacement& P);

// (RX, RY) := (PX, PY) turned about (CX, CY) by Angle, formed in extended precision.
void RotateAbout(double& RX, double& RY, double PX, double PY, double CX, double CY, double Angle);

// A point of the definition placed: scaled from the origin, moved to the insertion
// point, then turned about it.
void BlockPlacePoint(double& X, double& Y, const TBlockPlacement& P);

void BlockXformTen(CDataTen& Rec, const TBlockPlacement& P);
void BlockXformSen(CDataSen& Rec, const TBlockPlacement& P);
// The centre moves as a point, the tilt takes the angle and the radius ScaleX;
// ScaleY does not reach an arc, so a circle stays a circle.
void BlockXformEnko(CDataEnko& Rec, const TBlockPlacement& P);
// Both ends of the base line move as points; the angle (degrees) takes the turn,
// SizeX and Spacing ScaleX, SizeY ScaleY.
void BlockXformMoji(CDataMoji& Rec, const TBlockPlacement& P);
// The four corners move as points. A circle solid (pen style above 100) is placed
// as an arc is: its centre as a point, its tilt plus the angle, its radius (and
// the inner radius of pen styles 105 and 106) times ScaleX.
void BlockXformSolid(CDataSolid& Rec, const TBlockPlacement& P);
