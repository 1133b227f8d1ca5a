#include "database/table/TableDrawing.h"

#include "database/text/TextDefaults.h"

#include <host/Table.h>

namespace host {
namespace {

class TableDrawing {
public:
    TableDrawing(const TableGrid& grid, PartMaker& maker) : grid_(grid), maker_(maker)
    {
        for (int column = 0; column < grid.columnCount(); ++column)
            xs_.push_back(xs_.back() + grid.columnWidth(column));
        for (int row = 0; row < grid.rowCount(); ++row)
            ys_.push_back(ys_.back() - grid.rowHeight(row));
    }

    void addLines()
    {
        for (int row = 0; row <= grid_.rowCount(); ++row) {
            addRuns(
                grid_.columnCount(),
                [&](int column) {
                    return isDivided({row - 1, column}, AcDb::kBottomMask, {row, column}, AcDb::kTopMask);
                },
                [&](int column) { return AcGePoint2d(xs_[column], ys_[row]); });
        }
        for (int column = 0; column <= grid_.columnCount(); ++column) {
            addRuns(
                grid_.rowCount(),
                [&](int row) {
                    return isDivided({row, column - 1}, AcDb::kRightMask, {row, column}, AcDb::kLeftMask);
                },
                [&](int row) { return AcGePoint2d(xs_[column], ys_[row]); });
        }
    }

    void addTexts(AcDbObjectId defaultStyle)
    {
        for (int row = 0; row < grid_.rowCount(); ++row) {
            for (int column = 0; column < grid_.columnCount(); ++column) {
                if (!grid_.isCovered(row, column) && !grid_.cell(row, column).text.empty())
                    addText(row, column, defaultStyle);
            }
        }
    }

private:
    struct Place {
        int row;
        int column;
    };

    // Nothing beyond the table's edge.
    std::optional<CellRange> rangeAt(const Place& place) const
    {
        if (!grid_.contains({place.row, place.row, place.column, place.column}))
            return std::nullopt;
        return grid_.rangeAt(place.row, place.column);
    }

    bool hides(const std::optional<CellRange>& range, AcDb::CellEdgeMask edge) const
    {
        return range && (grid_.cell(range->firstRow, range->firstColumn).hiddenEdges & edge) != 0;
    }

    bool isDivided(const Place& before, AcDb::CellEdgeMask edgeOfBefore, const Place& after,
                   AcDb::CellEdgeMask edgeOfAfter) const
    {
        const std::optional<CellRange> first = rangeAt(before);
        const std::optional<CellRange> second = rangeAt(after);
        return first != second && !hides(first, edgeOfBefore) && !hides(second, edgeOfAfter);
    }

    // One line for each unbroken run of the `count` edges along a row or column.
    template <class IsDrawn, class CornerAt>
    void addRuns(int count, const IsDrawn& isDrawn, const CornerAt& cornerAt)
    {
        int start = 0;
        for (int i = 0; i <= count; ++i) {
            if (i < count && isDrawn(i))
                continue;
            if (i > start)
                maker_.addLine(cornerAt(start), cornerAt(i));
            start = i + 1;
        }
    }

    void addText(int row, int column, AcDbObjectId defaultStyle)
    {
        const TableCell& cell = grid_.cell(row, column);
        const CellRange range = grid_.rangeAt(row, column);
        const MTextSettings settings = grid_.textSettings(row, column);
        const double side = TableGrid::sideMargin(cell.textHeight);
        const double vertical = TableGrid::verticalMargin(cell.textHeight);
        const AcGePoint2d location(
            std::lerp(xs_[column] + side, xs_[range.lastColumn + 1] - side, settings.anchor.fromLeft),
            std::lerp(ys_[row] - vertical, ys_[range.lastRow + 1] + vertical, settings.anchor.fromTop));
        AcDbMText& text = maker_.addText(cell.text, location, cell.alignment, cell.textHeight,
                                         isTextStyle(cell.textStyle) ? cell.textStyle : defaultStyle,
                                         cell.colour.value_or(PartMaker::byBlock()));
        text.setWidth(settings.wrapWidth);
    }

    const TableGrid& grid_;
    PartMaker& maker_;
    std::vector<double> xs_{0}; // of the lines between columns
    std::vector<double> ys_{0};
};

} // namespace

void drawTable(const TableGrid& grid, AcDbObjectId defaultTextStyle, PartMaker& maker)
{
    TableDrawing drawing(grid, maker);
    drawing.addLines();
    drawing.addTexts(defaultTextStyle);
}

} // namespace host
