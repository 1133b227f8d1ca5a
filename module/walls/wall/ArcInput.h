// The three ways of entering the arc of a curved wall.
#pragma once

#include "walls/wall/WallSettings.h"

#include <host/Curves.h>

#include <memory>

struct EnteredArc {
    // Null when the user gave up, or gave points that make no arc.
    std::unique_ptr<AcDbArc> pArc;
    // The host keeps every arc counter-clockwise. One that was entered that way has its left towards the centre, which
    // is the reverse of the sign of an offset.
    bool isReverse = false;
};

EnteredArc inputArc(ArcMethod method);
