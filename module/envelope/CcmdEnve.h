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

    // What a pick of two curves is for; each has its own prompt.
    enum PickKind { FirstPair = 1, SecondPair = 2, WallPair = 3 };

    // Two curves picked in one selection; a wall pair only on the wall layer, the others anywhere but on the layers
    // that the settings exclude.
    static bool selectEnvelopeLines(AcDbObjectId& first, AcDbObjectId& second, int kind);
    // Appends the layers whose entities cannot be picked; false when none are stored.
    static bool readEnvelopeLayers(CStringArray& layers);

private:
    bool envelopePair(int mode);
    static bool openEnvelopeSettings();
};

// The walls-against-columns mode; false when it ends.
bool envelopeWallsColumns(CcmdEnve& command);
