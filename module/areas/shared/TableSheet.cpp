/*
 * Collects the cells, merges and column widths of a table in memory and builds the real table from
 * them in place(). The constructor fixes the column count and the text height, on which all widths
 * depend; rows are then added one by one, each call giving the index that later calls need.
 * place() changes nothing in the sheet. The checks at the top tell whether the drawing has the
 * style and the layer that a sheet is going to use.
 */
#include "areas/shared/TableSheet.h"

#include "base/CZELCmd.h"
#include "common/drawing/LockedLayers.h"
#include "common/input/Placement.h"
#include "setup/DrawingSetupRecord.h"
#include "wrap/annotation/CVykTable.h"
#include "wrap/database/CVykTextStyle.h"

namespace {

// Adds to the message instead of replacing it, so that several lookups can report together.
bool checkFound(VykResultCode lookUp, const CString& name, CString& message)
{
    if (failed(lookUp))
        message += L"[" + name + L"]が見つかりません\n";
    return succeeded(lookUp);
}

} // namespace

bool checkTableStyleAndLayer(const AreaLabelSettings& settings, CString& message)
{
    AcDbObjectId id;
    // Both lookups run before the results are combined; joined directly by &&, a missing style
    // would keep a missing layer out of the message.
    const bool hasStyle = checkFound(CVykTextStyle::getIdByName(settings.textStyle, id), settings.textStyle, message);
    const bool hasLayer = checkFound(CVykLayer().getIdByName(settings.layer, id), settings.layer, message);
    return hasStyle && hasLayer;
}

bool requireTableStyleAndLayer(const AreaLabelSettings& settings)
{
    CString message;
    if (checkTableStyleAndLayer(settings, message))
        return true;
    CZELCmd::showMessage(message, /*inBox=*/true);
    return false;
}

// The row height is a multiple of the scaled text height: before scaling, a text of 3 at the
// default 1.5 gives 4.5. Columns start out as wide as a row is high, which relies on m_rowHeight
// being declared before m_columnWidths.
TableSheet::TableSheet(const AreaLabelSettings& settings, int columnCount, double rowHeight)
    : m_layer(settings.layer), m_rowHeight(rowHeight * applyDrawingScale(settings.textHeight)),
      m_columnWidths(columnCount, m_rowHeight)
{
    m_cellTemplate.setTextStyleName(settings.textStyle);
    m_cellTemplate.setTextHeight(applyDrawingScale(settings.textHeight));
    m_cellTemplate.setHasTextStyle(true);
    m_cellTemplate.setHasTextHeight(true);
    m_cellTemplate.setHasAlignment(true);
}

void TableSheet::setTitle(const CString& title, int columnsSpanned)
{
    m_title = title;
    setText(0, 0, title);
    // The last column is an index, hence the 1 taken off: a title across all of 4 columns merges 0
    // to 3.
    merge(0, 0, 0, (columnsSpanned > 0 ? columnsSpanned : static_cast<int>(m_columnWidths.size())) - 1);
}

int TableSheet::addRow(const std::vector<CString>& texts)
{
    for (int column = 0; const CString& text : texts)
        setText(m_rowCount, column++, text);
    // Gives the index before counting on. As row 0 is the title's, the first call gives 1.
    return m_rowCount++;
}

void TableSheet::setText(int row, int column, const CString& text, AcDb::CellAlignment alignment)
{
    TableCellRecord& cell = m_cells.emplace_back(m_cellTemplate);
    cell.setRow(row);
    cell.setColumn(column);
    cell.setText(text);
    cell.setAlignment(alignment);
}

void TableSheet::setNumber(int row, int column, const CString& text)
{
    setText(row, column, text + kCellPadding, AcDb::kMiddleRight);
}

void TableSheet::merge(int firstRow, int lastRow, int firstColumn, int lastColumn)
{
    m_merges.push_back({firstRow, lastRow, firstColumn, lastColumn});
}

void TableSheet::setColumnWidth(int column, int characters)
{
    // The text height is already scaled, so the width is too: 7 characters at a scaled height of
    // 250 give 1750. A column outside the sheet throws std::out_of_range.
    m_columnWidths.at(column) = characters * m_cellTemplate.textHeight;
}

void TableSheet::fitColumnToTitle(int column)
{
    // Uses the title as it is now, so setTitle has to come first; without a title the width is 2
    // characters.
    setColumnWidth(column, m_title.GetLength() + 2);
}

bool TableSheet::place() const
{
    // The table is made on the current layer, and goes to its own only once it is placed: on a locked layer it could
    // neither be filled, nor moved, nor taken away again.
    if (refuseLockedCurrentLayer())
        return false;
    CVykTable table;
    // The column count has to be set before create(), while rows are added later by fill().
    table.setNumColumns(static_cast<int>(m_columnWidths.size()));
    if (failed(table.create()))
        return false;
    fill(table);
    // The table is already complete in the drawing while it is dragged, so any end other than a
    // normal one has to erase it.
    if (dragToPlacement({table.id()}) != VykUiResult::Normal)
        table.erase();
    else
        table.setLayer(m_layer);
    return true;
}

void TableSheet::fill(CVykTable& table) const
{
    table.setRowHeight(0, m_rowHeight);
    // The new table already has its title row, so only the others are appended: a row count of 6
    // adds 5.
    if (m_rowCount > 1)
        table.appendRows(m_rowHeight, m_rowCount - 1);
    for (int column = 0; const double width : m_columnWidths)
        table.setColumnWidth(column++, width);
    for (const Range& range : m_merges)
        table.mergeCells(range.firstRow, range.lastRow, range.firstColumn, range.lastColumn);
    table.setCells(m_cells);
}
