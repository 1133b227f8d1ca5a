// Cutting or closing the corner between two straight pieces: lines, or straight segments of lightweight polylines.
#pragma once

#include "wrap/VykUiResult.h"

#include <host/Geometry.h>
#include <host/ObjectId.h>
#include <host/Strings.h>

#include <optional>

// A picked straight piece: for a line its two ends and segment 0.
struct ChamferPiece {
    AcDbObjectId id;
    AcGePoint3d start;
    AcGePoint3d end;
    int segmentIndex = 0;
    AcGePoint3d pickPoint;
};

// Where the two pieces' lines meet, and for each the unit vector from the corner along it. The start flag says
// that the piece's start is its end at the corner. False for parallel pieces.
struct CornerLegs {
    AcGePoint3d corner;
    AcGeVector3d direction1;
    AcGeVector3d direction2;
    bool start1 = false;
    bool start2 = false;
};
bool cornerLegDirections(const ChamferPiece& piece1, const ChamferPiece& piece2, CornerLegs& legs);

// Cuts the corner at the two distances from it and draws the chamfer line on `layer`. Shows "対象外図形" for a
// piece of another kind.
bool applyChamfer(const ChamferPiece& piece1, double distance1, const ChamferPiece& piece2, double distance2,
                  const CString& layer, AcDbObjectId* pLineId = nullptr);

// Brings both pieces to their corner, without a line. Pieces of other kinds are left alone, silently.
bool trimToCorner(const ChamferPiece& piece1, const ChamferPiece& piece2);

// Asks two pieces and shows each picked one. Normal only when both were picked.
VykUiResult pickTwoLines(ChamferPiece& piece1, ChamferPiece& piece2, const ACHAR* prompt1 = nullptr,
                         const ACHAR* prompt2 = nullptr);

// Takes the two pieces' marks off the screen again.
void unmarkPieces(const ChamferPiece& piece1, const ChamferPiece& piece2);

// The leg length for a corner cut whose edge is `edgeLength` long; nothing for parallel pieces.
std::optional<double> cornerCutLeg(const ChamferPiece& piece1, const ChamferPiece& piece2, double edgeLength);
