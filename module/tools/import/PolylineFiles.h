// Polyline vertices as text: one vertex a line, its coordinates in delimited columns.
#pragma once

#include <host/Geometry.h>
#include <host/ObjectId.h>
#include <host/Strings.h>

struct PolylineImportSettings {
    CString file;            // left empty: the path is passed on its own
    int linesToSkip = 1;     // leading lines
    int firstColumn = 1;     // 1-based piece that holds X
    int coordinateCount = 2; // 3 or more reads Z after Y; else Z is defaultZ
    double defaultZ = 0.0;
    bool closed = false;
    bool threeD = false;      // a 3-D polyline instead of a lightweight one
    CString separator = L","; // one character
    CString commentPrefix;    // lines that begin with it are skipped; empty for none
    CString layer = L"0";
};

// A new polyline of the file's vertices, whole lines each. False when the file cannot be read or yields none.
bool readPolylineFile(const CString& path, const PolylineImportSettings& settings, AcDbObjectIdArray* pIds = nullptr,
                      AcGePoint3d* pFirstPoint = nullptr);
// "X,Y,Z" a line, with six decimals; a closed polyline ends with its first vertex again.
bool writePolylineFile(const CString& path, AcDbObjectId polylineId, bool append);
