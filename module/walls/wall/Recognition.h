// Working out which wall some lines and arcs are the remains of.
#pragma once

#include "walls/model/Replacing.h"

#include <algorithm>
#include <optional>

// Without sides when there is no such wall.
struct RecognisedWall {
    // Two lines, or the outer and the inner arc. They run the same way.
    CurvePtr side1;
    CurvePtr side2;
    // The pieces that the wall stands for.
    AcDbObjectIdArray usedIds;
};

// The rectangle round the lines that run in the commonest direction or across it; its longer edges are the sides.
RecognisedWall recogniseLines(const AcDbObjectIdArray& lineIds);

// The largest and the smallest of the arcs round the commonest centre, over all the angles that they and the radial
// lines between them reach. When the arcs have one radius, the radial lines give the other.
RecognisedWall recogniseArcs(const AcDbObjectIdArray& arcIds, const AcDbObjectIdArray& lineIds);

// The first of the largest group of items that are `alike`; none when two groups are equally large.
template <class Item, class Alike>
std::optional<Item> findCommonest(const std::vector<Item>& items, Alike alike)
{
    struct Group {
        Item first;
        int size;
    };
    std::vector<Group> groups;
    for (const Item& item : items) {
        const auto found =
            std::find_if(groups.begin(), groups.end(), [&](const Group& group) { return alike(group.first, item); });
        if (found == groups.end())
            groups.push_back({item, 1});
        else
            ++found->size;
    }
    std::sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) { return a.size > b.size; });
    if (groups.empty() || (groups.size() > 1 && groups[0].size == groups[1].size))
        return std::nullopt;
    return groups.front().first;
}

// A line of the drawing that has a length.
struct LinePiece {
    AcDbObjectId id;
    AcGePoint3d start;
    AcGePoint3d end;

    AcGeVector3d direction() const { return end - start; }
    // Within a sine of 1e-6.
    bool isParallelTo(const AcGeVector3d& other) const;
};

std::vector<LinePiece> readLinePieces(const AcDbObjectIdArray& lineIds);
