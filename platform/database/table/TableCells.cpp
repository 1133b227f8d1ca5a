// The rows, columns and cells of a table as its users see them: arguments are checked here, and the grid does the work.
#include "database/table/TableContent.h"
#include "database/text/TextDefaults.h"

#include <host/Table.h>

using host::TableCell;
using host::TableGrid;

namespace {

bool isSize(double size)
{
    return size > 0 && std::isfinite(size);
}

bool canInsert(int at, int count, int present)
{
    return at >= 0 && at <= present && count > 0;
}

bool canDelete(int at, int count, int present)
{
    return at >= 0 && count > 0 && count <= present - at && count < present;
}

AcDb::RowType typeOfRow(int row)
{
    if (row == 0)
        return AcDb::kTitleRow;
    return row == 1 ? AcDb::kHeaderRow : AcDb::kDataRow;
}

} // namespace

template <class Change>
Acad::ErrorStatus AcDbTable::changeGrid(bool isValid, const Change& change)
{
    const Acad::ErrorStatus status = isValid ? beginChange() : Acad::eInvalidInput;
    if (status == Acad::eOk) {
        forgetDrawnLook();
        change(content_->grid);
    }
    return status;
}

template <class Member, class Value>
Acad::ErrorStatus AcDbTable::changeCell(int row, int column, bool isValid, Member TableCell::*member,
                                        const Value& value)
{
    return changeGrid(isValid && hasCell(row, column),
                      [&](TableGrid& grid) { grid.changeCell(row, column).*member = value; });
}

const TableGrid& AcDbTable::grid() const
{
    return content_->grid;
}

bool AcDbTable::hasCell(int row, int column) const
{
    return grid().contains({row, row, column, column});
}

int AcDbTable::numRows() const
{
    return grid().rowCount();
}

int AcDbTable::numColumns() const
{
    return grid().columnCount();
}

Acad::ErrorStatus AcDbTable::insertRows(int row, double height, int count)
{
    return changeGrid(canInsert(row, count, numRows()) && isSize(height),
                      [&](TableGrid& grid) { grid.insertRows(row, count, height); });
}

Acad::ErrorStatus AcDbTable::insertColumns(int column, double width, int count)
{
    return changeGrid(canInsert(column, count, numColumns()) && isSize(width),
                      [&](TableGrid& grid) { grid.insertColumns(column, count, width); });
}

Acad::ErrorStatus AcDbTable::deleteRows(int row, int count)
{
    return changeGrid(canDelete(row, count, numRows()), [&](TableGrid& grid) { grid.deleteRows(row, count); });
}

Acad::ErrorStatus AcDbTable::deleteColumns(int column, int count)
{
    return changeGrid(canDelete(column, count, numColumns()),
                      [&](TableGrid& grid) { grid.deleteColumns(column, count); });
}

double AcDbTable::rowHeight(int row) const
{
    return hasCell(row, 0) ? grid().rowHeight(row) : 0;
}

Acad::ErrorStatus AcDbTable::setRowHeight(int row, double height)
{
    return changeGrid(hasCell(row, 0) && isSize(height), [&](TableGrid& grid) { grid.setRowHeight(row, height); });
}

double AcDbTable::columnWidth(int column) const
{
    return hasCell(0, column) ? grid().columnWidth(column) : 0;
}

Acad::ErrorStatus AcDbTable::setColumnWidth(int column, double width)
{
    return changeGrid(hasCell(0, column) && isSize(width),
                      [&](TableGrid& grid) { grid.setColumnWidth(column, width); });
}

double AcDbTable::height() const
{
    return grid().height();
}

Acad::ErrorStatus AcDbTable::setHeight(double height)
{
    return changeGrid(isSize(height), [&](TableGrid& grid) {
        const double before = grid.height();
        for (int row = 0; row < grid.rowCount(); ++row)
            grid.setRowHeight(row, grid.rowHeight(row) / before * height);
    });
}

double AcDbTable::width() const
{
    return grid().width();
}

Acad::ErrorStatus AcDbTable::setWidth(double width)
{
    return changeGrid(isSize(width) && isSize(this->width()), [&](TableGrid& grid) {
        const double before = grid.width();
        for (int column = 0; column < grid.columnCount(); ++column)
            grid.setColumnWidth(column, grid.columnWidth(column) / before * width);
    });
}

Acad::ErrorStatus AcDbTable::mergeCells(int firstRow, int lastRow, int firstColumn, int lastColumn)
{
    const host::CellRange range{firstRow, lastRow, firstColumn, lastColumn};
    return changeGrid(grid().contains(range) && grid().canMerge(range), [&](TableGrid& grid) { grid.merge(range); });
}

bool AcDbTable::isMergedCell(int row, int column, int* firstRow, int* lastRow, int* firstColumn, int* lastColumn) const
{
    if (!hasCell(row, column))
        return false;
    const host::CellRange range = grid().rangeAt(row, column);
    for (const auto& [result, value] : {std::pair{firstRow, range.firstRow},
                                        {lastRow, range.lastRow},
                                        {firstColumn, range.firstColumn},
                                        {lastColumn, range.lastColumn}}) {
        if (result)
            *result = value;
    }
    return range.rowCount() > 1 || range.columnCount() > 1;
}

const ACHAR* AcDbTable::textString(int row, int column) const
{
    return hasCell(row, column) ? grid().cell(row, column).text.c_str() : L"";
}

Acad::ErrorStatus AcDbTable::setTextString(int row, int column, const ACHAR* text)
{
    return changeCell(row, column, text != nullptr, &TableCell::text, text);
}

double AcDbTable::textHeight(int row, int column) const
{
    return hasCell(row, column) ? grid().cell(row, column).textHeight : 0;
}

Acad::ErrorStatus AcDbTable::setTextHeight(int row, int column, double height)
{
    return changeCell(row, column, isSize(height), &TableCell::textHeight, height);
}

Acad::ErrorStatus AcDbTable::setTextHeight(double height, int rowTypes)
{
    return changeGrid(isSize(height), [&](TableGrid& grid) {
        for (int row = 0; row < grid.rowCount(); ++row) {
            if ((typeOfRow(row) & rowTypes) == 0)
                continue;
            for (int column = 0; column < grid.columnCount(); ++column)
                grid.changeCell(row, column).textHeight = height;
        }
    });
}

AcDb::CellAlignment AcDbTable::alignment(int row, int column) const
{
    return static_cast<AcDb::CellAlignment>(hasCell(row, column) ? grid().cell(row, column).alignment : 0);
}

Acad::ErrorStatus AcDbTable::setAlignment(int row, int column, AcDb::CellAlignment alignment)
{
    const bool isValid = alignment >= AcDb::kTopLeft && alignment <= AcDb::kBottomRight;
    return changeCell(row, column, isValid, &TableCell::alignment, alignment);
}

AcDbObjectId AcDbTable::textStyle(int row, int column) const
{
    return hasCell(row, column) ? grid().cell(row, column).textStyle : AcDbObjectId();
}

Acad::ErrorStatus AcDbTable::setTextStyle(int row, int column, AcDbObjectId style)
{
    return changeCell(row, column, style.isNull() || host::isTextStyle(style), &TableCell::textStyle, style);
}

Acad::ErrorStatus AcDbTable::setContentColor(int row, int column, const AcCmColor& color)
{
    return changeCell(row, column, true, &TableCell::colour, color);
}

Acad::ErrorStatus AcDbTable::setGridVisibility(int row, int column, short edges, AcDb::Visibility visibility)
{
    return changeGrid(hasCell(row, column), [&](TableGrid& grid) {
        int& hidden = grid.changeCell(row, column).hiddenEdges;
        hidden = visibility == AcDb::kInvisible ? hidden | edges : hidden & ~edges;
    });
}
