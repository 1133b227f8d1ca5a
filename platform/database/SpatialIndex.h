// Which entities of a space lie near a place.
#pragma once

#include <host/Geometry.h>
#include <host/ObjectId.h>

#include <memory>
#include <vector>

namespace host {

// A space is indexed when it is first asked about, and keeps up with every later change, those inside blocks included.
// Boxes are compared in plan. Layers and visibility are not looked at: ask isShown().
class SpatialIndex {
public:
    SpatialIndex();
    ~SpatialIndex();

    // The live entities whose extents touch the box or miss it by a rounding error, and all endless ones, in no order.
    std::vector<AcDbObjectId> query(AcDbObjectId space, const AcDbExtents& box);
    // The box in which the last query found the entity, which holds its extents; empty for an endless one, and for
    // one that no query has seen.
    AcDbExtents boxOf(AcDbObjectId entity) const;
    // The box round the live entities of the space that have extents, shown or not; empty when there are none.
    AcDbExtents bounds(AcDbObjectId space);
    // The shown entity that is nearest to the point and within `aperture` of it, the topmost among equals; or null.
    AcDbObjectId pick(AcDbObjectId space, const AcGePoint2d& point, double aperture);

    // For the database: the entity or block is about to change, or has just been added or erased.
    void invalidate(AcDbObjectId id);

private:
    struct State;
    std::unique_ptr<State> state_;
};

// The box round the shown entities of a block or space, endless ones apart; empty when there are none.
AcDbExtents shownExtents(AcDbObjectId block);
// Sorts entities of one block so that what lies on top comes last.
void sortByDrawOrder(std::vector<AcDbObjectId>& entities);

} // namespace host
