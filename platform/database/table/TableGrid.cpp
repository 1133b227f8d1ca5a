#include "database/table/TableGrid.h"

#include <algorithm>
#include <numeric>

namespace host {

bool CellRange::contains(const CellRange& other) const
{
    return firstRow <= other.firstRow && other.lastRow <= lastRow && firstColumn <= other.firstColumn &&
           other.lastColumn <= lastColumn;
}

TableGrid::TableGrid() : TableGrid({1}, {1}) {}

TableGrid::TableGrid(const std::vector<double>& rowHeights, std::vector<double> columnWidths)
    : widths_(std::move(columnWidths))
{
    for (const double height : rowHeights)
        insertRows(rowCount(), 1, height);
}

bool TableGrid::contains(const CellRange& range) const
{
    return range.firstRow <= range.lastRow && range.firstColumn <= range.lastColumn &&
           CellRange{0, rowCount() - 1, 0, columnCount() - 1}.contains(range);
}

void TableGrid::insertRows(int at, int count, double height)
{
    // Tables grow row by row at the bottom, where no merge has to move.
    std::vector<CellRange> merges = at < rowCount() ? takeMerges() : std::vector<CellRange>();
    rows_.insert(rows_.begin() + at, count, Row{height, std::vector<Slot>(widths_.size()), {}});
    restoreMerges(std::move(merges), &CellRange::firstRow, &CellRange::lastRow, at, count);
}

void TableGrid::insertColumns(int at, int count, double width)
{
    std::vector<CellRange> merges = takeMerges();
    widths_.insert(widths_.begin() + at, count, width);
    for (Row& row : rows_)
        row.slots.insert(row.slots.begin() + at, count, {});
    restoreMerges(std::move(merges), &CellRange::firstColumn, &CellRange::lastColumn, at, count);
}

void TableGrid::deleteRows(int at, int count)
{
    std::vector<CellRange> merges = takeMerges();
    rows_.erase(rows_.begin() + at, rows_.begin() + at + count);
    restoreMerges(std::move(merges), &CellRange::firstRow, &CellRange::lastRow, at, -count);
}

void TableGrid::deleteColumns(int at, int count)
{
    std::vector<CellRange> merges = takeMerges();
    widths_.erase(widths_.begin() + at, widths_.begin() + at + count);
    for (Row& row : rows_)
        row.slots.erase(row.slots.begin() + at, row.slots.begin() + at + count);
    forgetNeededHeights();
    restoreMerges(std::move(merges), &CellRange::firstColumn, &CellRange::lastColumn, at, -count);
}

double TableGrid::rowHeight(int row) const
{
    std::optional<double>& needed = rows_[row].neededHeight;
    if (!needed)
        needed = neededHeight(row);
    return std::max(rows_[row].height, *needed);
}

double TableGrid::height() const
{
    double total = 0;
    for (int row = 0; row < rowCount(); ++row)
        total += rowHeight(row);
    return total;
}

double TableGrid::width() const
{
    return std::accumulate(widths_.begin(), widths_.end(), 0.0);
}

void TableGrid::setColumnWidth(int column, double width)
{
    widths_[column] = width;
    forgetNeededHeights();
}

void TableGrid::scale(double across, double down)
{
    for (double& width : widths_)
        width *= across;
    for (Row& row : rows_) {
        row.height *= down;
        for (Slot& slot : row.slots)
            slot.cell.textHeight *= down;
    }
    forgetNeededHeights();
}

TableCell& TableGrid::changeCell(int row, int column)
{
    const int lastRow = isCovered(row, column) ? row : rangeAt(row, column).lastRow;
    for (int affected = row; affected <= lastRow; ++affected)
        rows_[affected].neededHeight.reset();
    return rows_[row].slots[column].cell;
}

bool TableGrid::canMerge(const CellRange& range) const
{
    if (rangeAt(range.firstRow, range.firstColumn).contains(range))
        return true;
    for (int row = range.firstRow; row <= range.lastRow; ++row) {
        for (int column = range.firstColumn; column <= range.lastColumn; ++column) {
            if (!range.contains(rangeAt(row, column)))
                return false;
        }
    }
    return true;
}

void TableGrid::merge(const CellRange& range)
{
    if (!rangeAt(range.firstRow, range.firstColumn).contains(range) && canMerge(range))
        mark(range, range);
}

CellRange TableGrid::rangeAt(int row, int column) const
{
    return rows_[row].slots[column].merge.value_or(CellRange{row, row, column, column});
}

bool TableGrid::isCovered(int row, int column) const
{
    const CellRange range = rangeAt(row, column);
    return range.firstRow != row || range.firstColumn != column;
}

MTextSettings TableGrid::textSettings(int row, int column) const
{
    const TableCell& content = cell(row, column);
    const CellRange range = rangeAt(row, column);
    const double room = std::accumulate(widths_.begin() + range.firstColumn, widths_.begin() + range.lastColumn + 1,
                                        -2 * sideMargin(content.textHeight));
    MTextSettings settings{.height = content.textHeight, .anchor = BoxAnchor::ofAttachment(content.alignment)};
    // No character is wider than it is high, so most texts need not be measured.
    const bool mayBeTooWide = static_cast<double>(content.text.size()) * content.textHeight > room;
    if (room > 0 && mayBeTooWide && layOutMText(content.text, settings).width > room)
        settings.wrapWidth = room;
    return settings;
}

double TableGrid::sideMargin(double textHeight)
{
    constexpr double kInTextHeights = 1.0 / 4;
    return textHeight * kInTextHeights;
}

double TableGrid::verticalMargin(double textHeight)
{
    constexpr double kInTextHeights = 1.0 / 6;
    return textHeight * kInTextHeights;
}

// A text that spans rows asks each for an equal share. A row without texts has room for a line in its first cell.
double TableGrid::neededHeight(int row) const
{
    double needed = 0;
    for (int column = 0; column < columnCount(); ++column) {
        const CellRange range = rangeAt(row, column);
        const TableCell& content = cell(range.firstRow, column);
        if (range.firstColumn != column || content.text.empty())
            continue;
        const double textHeight = layOutMText(content.text, textSettings(range.firstRow, column)).height;
        needed = std::max(needed, (textHeight + 2 * verticalMargin(content.textHeight)) / range.rowCount());
    }
    const double oneLine = cell(row, 0).textHeight;
    return needed > 0 ? needed : oneLine + 2 * verticalMargin(oneLine);
}

void TableGrid::forgetNeededHeights()
{
    for (Row& row : rows_)
        row.neededHeight.reset();
}

void TableGrid::mark(const CellRange& range, const std::optional<CellRange>& merge)
{
    for (int row = range.firstRow; row <= range.lastRow; ++row) {
        rows_[row].neededHeight.reset();
        for (int column = range.firstColumn; column <= range.lastColumn; ++column)
            rows_[row].slots[column].merge = merge;
    }
}

std::vector<CellRange> TableGrid::takeMerges()
{
    std::vector<CellRange> merges;
    for (const Row& row : rows_) {
        for (const Slot& slot : row.slots) {
            if (slot.merge) {
                merges.push_back(*slot.merge);
                mark(merges.back(), std::nullopt);
            }
        }
    }
    return merges;
}

void TableGrid::restoreMerges(std::vector<CellRange> merges, int CellRange::*first, int CellRange::*last, int at,
                              int count)
{
    for (CellRange& range : merges) {
        if (range.*first >= at)
            range.*first = std::max(range.*first + count, at);
        if (range.*last >= at)
            range.*last = std::max(range.*last + count, at - 1);
        if (range.*first <= range.*last)
            mark(range, range);
    }
}

} // namespace host
