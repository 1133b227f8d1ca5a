// A wall that can also be recognised from the pieces that editing has left of it, and be drawn whole again.
#pragma once

#include "walls/model/CclsCurve.h"
#include "walls/wall/Recognition.h"

class CclsWall : public CclsCurve {
public:
    // A curved wall when there is an arc among the entities, else a straight one. Other kinds are ignored.
    bool recognise(const AcDbObjectIdArray& ids);

    // Draws the recognised wall, with the properties of its first piece, in place of the pieces. When one of them
    // cannot be erased it is false and the drawing stays as it was.
    bool rebuild();

private:
    RecognisedWall m_recognised;
};
