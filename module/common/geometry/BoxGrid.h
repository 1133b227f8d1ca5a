// Boxes by number, in the cells of a grid in plan, so that those near one box are found without going through all.
#pragma once

#include <host/Geometry.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

class BoxGrid {
public:
    // Numbers are given in rising order, from 0.
    void add(int number, const AcDbExtents& box);
    // The numbers of the boxes that overlap or touch this one (extentsOverlap with touching), in rising order.
    std::vector<int> near(const AcDbExtents& box) const;

private:
    struct Cells {
        std::int64_t left, bottom, right, top;
    };

    // What covers more cells than this each way is kept apart, and looked at every time.
    static constexpr std::int64_t kMostCellsAcross = 16;

    // False when the box covers too many cells to list.
    bool cellsOf(const AcDbExtents& box, Cells& cells) const;

    std::vector<AcDbExtents> m_boxes;
    double m_cellSize = 0; // set by the first box
    std::unordered_map<std::uint64_t, std::vector<int>> m_cells;
    std::vector<int> m_large;
};
