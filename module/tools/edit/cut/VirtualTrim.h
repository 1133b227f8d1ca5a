// Trimming curves at a virtual cutting edge: the segment between two points that the user gives.
#pragma once

#include <host/Geometry.h>
#include <host/ObjectId.h>

#include <vector>

// A parameter interval of a curve, to be removed.
struct ParamInterval {
    double low = 0;
    double high = 0;
};

// Replaces overlapping intervals by their unions until none overlap; the result is sorted by the low ends.
std::vector<ParamInterval> mergeIntervals(std::vector<ParamInterval> intervals);

// Removes from the curve the stretch round each place that ends where the curve crosses the segment from `first` to
// `second` (or at its own ends). The first remaining piece keeps the curve's id and handle. False when nothing changed.
bool trimInterval(const AcGePoint3d& first, const AcGePoint3d& second, AcDbObjectId curveId,
                  const AcGePoint3dArray& places);

// Trims every curve that the fence crosses, at the fence crossings; the shown virtual line is left alone.
bool trimByFence(const AcGePoint3d& first, const AcGePoint3d& second, const AcGePoint3dArray& fence,
                 AcDbObjectId shownLineId);

// Removes every point equal to the given one.
void removeEqualPoints(const AcGePoint3d& point, AcGePoint3dArray& points);
