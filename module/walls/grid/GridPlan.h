// What a grid is made of, as the grid dialogs hand it to the command.
#pragma once

#include <host/Array.h>
#include <host/Geometry.h>
#include <host/ObjectId.h>
#include <host/Strings.h>

#include <algorithm>
#include <vector>

// X lines take their symbols and dimension chains at the top and bottom, Y lines at the left and right.
enum GridSide { kGridTop = 1, kGridBottom = 2, kGridLeft = 3, kGridRight = 4 };

inline bool hasSide(const std::vector<int>& sides, int side)
{
    return std::find(sides.begin(), sides.end(), side) != sides.end();
}

// One symbol to draw, at the end of the line that is nearer to the point.
struct GridSymbolRecord {
    AcDbObjectId line;
    AcGePoint3d point;
    int number = 0;
    bool isX = true; // labelled in the X style, else in the Y style
};
using GridSymbolRecords = std::vector<GridSymbolRecord>;

// Sizes are in paper millimetres.
struct GridSymbolStyle {
    int labelStyleX = 0;
    int labelStyleY = 0;
    double gap = 0;        // between a line's end and its circle
    double textHeight = 0; // also the circle's radius
    AcDbObjectId textStyleId;
    bool circled = true;
    CString layer;
};

struct GridPlan {
    AcGeDoubleArray spansX; // drawing units, from one X line to the next
    AcGeDoubleArray spansY;
    double overhang = 0;          // paper millimetres past the outermost lines
    double rotation = 0;          // radians, counter-clockwise about the origin
    std::vector<int> symbolSides; // GridSide
    std::vector<int> dimensionSides;
    double dimensionOffset = 0; // paper millimetres from the grid's edge
    AcDbObjectId dimensionStyleId;
    CString gridLayer;
    CString dimensionLayer;
    int startX = 0; // the numbers of the first X and Y lines
    int startY = 0;
};
