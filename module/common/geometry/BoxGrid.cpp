#include "common/geometry/BoxGrid.h"

#include "common/geometry/Directions.h"
#include "wrap/geometry/Comparisons.h"

#include <algorithm>
#include <cmath>

namespace {

std::uint64_t keyOf(std::int64_t column, std::int64_t row)
{
    return static_cast<std::uint64_t>(column) << 32 ^ static_cast<std::uint32_t>(row);
}

} // namespace

bool BoxGrid::cellsOf(const AcDbExtents& box, Cells& cells) const
{
    // Boxes that only touch across a cell border still share a cell.
    const auto cell = [this](double value) { return std::floor(value / m_cellSize); };
    const double left = cell(box.minPoint().x - kGeoTolerance), right = cell(box.maxPoint().x + kGeoTolerance);
    const double bottom = cell(box.minPoint().y - kGeoTolerance), top = cell(box.maxPoint().y + kGeoTolerance);
    if (!(right - left < kMostCellsAcross && top - bottom < kMostCellsAcross) || std::abs(left) > 1e15 ||
        std::abs(bottom) > 1e15)
        return false;
    cells = {static_cast<std::int64_t>(left), static_cast<std::int64_t>(bottom), static_cast<std::int64_t>(right),
             static_cast<std::int64_t>(top)};
    return true;
}

void BoxGrid::add(int number, const AcDbExtents& box)
{
    if (m_boxes.empty()) {
        const AcGeVector3d size = box.maxPoint() - box.minPoint();
        m_cellSize = std::max({2 * size.x, 2 * size.y, 1.0});
    }
    m_boxes.resize(std::max<std::size_t>(m_boxes.size(), static_cast<std::size_t>(number) + 1));
    m_boxes[static_cast<std::size_t>(number)] = box;
    Cells cells{};
    if (box.isEmpty() || !cellsOf(box, cells)) {
        m_large.push_back(number);
        return;
    }
    for (std::int64_t column = cells.left; column <= cells.right; ++column) {
        for (std::int64_t row = cells.bottom; row <= cells.top; ++row)
            m_cells[keyOf(column, row)].push_back(number);
    }
}

std::vector<int> BoxGrid::near(const AcDbExtents& box) const
{
    std::vector<int> found;
    Cells cells{};
    if (box.isEmpty() || m_boxes.empty() || !cellsOf(box, cells)) {
        for (std::size_t i = 0; i < m_boxes.size(); ++i)
            found.push_back(static_cast<int>(i));
    } else {
        found = m_large;
        for (std::int64_t column = cells.left; column <= cells.right; ++column) {
            for (std::int64_t row = cells.bottom; row <= cells.top; ++row) {
                if (const auto cell = m_cells.find(keyOf(column, row)); cell != m_cells.end())
                    found.insert(found.end(), cell->second.begin(), cell->second.end());
            }
        }
        std::sort(found.begin(), found.end());
        found.erase(std::unique(found.begin(), found.end()), found.end());
    }
    std::erase_if(found, [&](int number) {
        const AcDbExtents& other = m_boxes[static_cast<std::size_t>(number)];
        return box.isEmpty() || other.isEmpty() || !extentsOverlap(other, box, /*touching=*/true);
    });
    return found;
}
