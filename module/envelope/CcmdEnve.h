// VORNENVECROSS, VORNENVET and VORNENVEL open two picked walls into each other at a cross, a T or an L; VORNENVEWC
// cuts walls and columns against each other; VORNENVESET chooses the layers that the picks ignore.
#pragma once

#include "base/CZELCmd.h"

#include <host/ObjectId.h>
#include <host/Strings.h>

class CcmdEnve : public CZELCmd {
public:
    enum Mode { Cross = 1, TJunction = 2, LJunction = 3, WallsColumns = 4, Settings = 5 };

    bool execute(int mode) override;

    // Two curves picked in one selection: kind 1 and 2 for the first and second wall, 3 for the pick of a wall.
    static bool selectEnvelopeLines(AcDbObjectId& first, AcDbObjectId& second, int kind);
    // Appends the layers whose entities cannot be picked; false when none are stored.
    static bool readEnvelopeLayers(CStringArray& layers);

private:
    bool envelopePair(int mode);
    static bool openEnvelopeSettings();
};

// The walls-against-columns mode; false when it ends.
bool envelopeWallsColumns(CcmdEnve& command);
