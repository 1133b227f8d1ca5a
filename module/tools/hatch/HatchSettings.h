// What one hatch run uses; the resident hatch command keeps the last one.
#pragma once

#include <host/Strings.h>

enum class HatchBoundary { Unchosen = 0, Objects = 3, InternalPoint = 4 };

struct HatchSettings {
    int mode = 0;     // of the last line-pattern run
    double size1 = 0; // unit scale or length ratio for block hatches; line pitch for line patterns
    double size2 = 0; // the pitch of the groups of a line pattern
    HatchBoundary createType = HatchBoundary::Unchosen;
    double scale = 1.0; // of the hatch pattern
    double angle = 0.0; // of the hatch pattern
    CString patternName = L"ANSI31";
    CString layer = L"0";      // kept, but no run applies it
    bool explodeUnits = false; // placed units always stay references
    bool groupUnits = true;    // the units of one run become one anonymous block
};
