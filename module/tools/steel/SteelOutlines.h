// The outlines of rolled steel sections, drawn from lines and fillet arcs in model space.
#pragma once

#include <host/Geometry.h>
#include <host/ObjectId.h>

// Centred on the origin: flanges along X, the web along Y. False as soon as an entity cannot be made; those made
// before it stay, and are in `ids`.
bool drawHSection(const AcGePoint3d& origin, double H, double W, double t2, double t1, double R,
                  AcDbObjectIdArray& ids);
// The heel at the origin, one leg along +X (thickness t2) and the other along +Y (thickness t1).
bool drawAngleSection(const AcGePoint3d& origin, double H, double W, double t1, double t2, double R,
                      AcDbObjectIdArray& ids);
