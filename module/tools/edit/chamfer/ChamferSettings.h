// What VORNCHAMFER cuts: a chamfer by two distances, or a corner cut by the length of its edge.
#pragma once

#include <host/Strings.h>

struct ChamferSettings {
    bool MenkiriFlag = true; // true: the distances L1 and L2; false: the edge length L
    double L1 = 1.0;         // from the corner along the first picked piece
    double L2 = 1.0;         // along the second
    double L = 1.0;          // the corner cut's edge
    CString layer = L"0";    // of every chamfer line
};
