// One boundary of a hatch, in the coordinates of its plane, and its group codes.
#pragma once

#include "database/GroupCodes.h"
#include "geometry/Chain.h"

#include <array>

namespace host {

struct HatchLoop {
    static constexpr int kFlagsCode = 92;
    static constexpr int kExternal = 1;
    static constexpr int kPolyline = 2;
    static constexpr int kOutermost = 16;

    /// The start and end of a straight edge.
    using Line = std::array<AcGePoint2d, 2>;

    int flags = 0;
    Chain chain;                       ///< splines are chords here; empty where `lines` hold the loop
    std::vector<Line> lines;           ///< a loop of straight edges read from a file, in a tenth of a chain's room
    Groups edgesAsRead;                ///< written back as long as the loop stays as it was; none where the outline
                                       ///< gives the same
    std::vector<AcDbObjectId> sources; ///< the curves that another program has it follow

    Chain outline() const;

    /// `groups` are those between the loop's flags and the next loop.
    static HatchLoop read(int flags, GroupList groups);
    void write(GroupFiler& filer) const;
    void transformBy(const AcGeMatrix3d& matrix);
};

} // namespace host
