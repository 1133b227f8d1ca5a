#include "wrap/annotation/CVykTable.h"

#include "wrap/database/CVykTextStyle.h"

namespace {

// Rows and columns start at this size; the overall size then stretches them.
constexpr double kSeedSize = 1;

Acad::ErrorStatus fillCell(AcDbTable& table, const TableCellRecord& cell)
{
    Acad::ErrorStatus status = Acad::eOk;
    if (cell.hasTextHeight)
        status = table.setTextHeight(cell.row, cell.column, cell.textHeight);
    if (status == Acad::eOk)
        status = table.setTextString(cell.row, cell.column, cell.text);
    if (status == Acad::eOk && cell.hasColour)
        status = table.setContentColor(cell.row, cell.column, cell.colour);
    if (status == Acad::eOk && cell.hasAlignment)
        status = table.setAlignment(cell.row, cell.column, cell.alignment);
    if (status == Acad::eOk && cell.hasTextStyle) {
        AcDbObjectId styleId;
        CVykTextStyle::getIdByName(cell.textStyleName, styleId);
        status = table.setTextStyle(cell.row, cell.column, styleId);
    }
    return status;
}

/// Runs `fill(table, cell)` for each cell, up to the first that the table refuses.
template <class Fill>
VykResultCode fillCells(AcDbObjectId tableId, const std::vector<TableCellRecord>& cells, Fill fill)
{
    return writeObject<AcDbTable>(tableId, [&](AcDbTable& table) {
        for (const TableCellRecord& cell : cells) {
            if (const Acad::ErrorStatus status = fill(table, cell); status != Acad::eOk)
                return status;
        }
        return Acad::eOk;
    });
}

} // namespace

VykResultCode CVykTable::create()
{
    // A wrapper that is used again goes on from its table's height. It is asked only now, because asking lays it out.
    readObject<AcDbTable>(id(), [this](const AcDbTable& former) { m_height = former.height(); });

    auto pTable = std::make_unique<AcDbTable>();
    const int rows = pTable->numRows();
    const int columns = pTable->numColumns();
    const bool built =
        (m_numRows <= rows || pTable->insertRows(rows, kSeedSize, m_numRows - rows) == Acad::eOk) &&
        (m_numColumns <= columns || pTable->insertColumns(columns, kSeedSize, m_numColumns - columns) == Acad::eOk) &&
        pTable->setWidth(m_width) == Acad::eOk && pTable->setHeight(m_height) == Acad::eOk &&
        pTable->setPosition(m_position) == Acad::eOk;
    return built ? appendAndBind(std::move(pTable)) : VykResultCode::Failed;
}

VykResultCode CVykTable::attachEntity(const CVykEntity& other)
{
    return attachExactly<AcDbTable>(other.id(), [this](const AcDbTable& table) {
        m_numRows = table.numRows();
        m_numColumns = table.numColumns();
        m_width = table.width();
        m_height = table.height();
        m_position = table.position();
    });
}

VykResultCode CVykTable::appendRows(double rowHeight, int count)
{
    const VykResultCode result = insertRows(m_numRows, rowHeight, count);
    if (succeeded(result))
        m_numRows += count;
    return result;
}

VykResultCode CVykTable::appendRowsLikeLast(int count)
{
    double height = 0;
    const VykResultCode result = getRowHeight(m_numRows - 1, height);
    return failed(result) ? result : appendRows(height, count);
}

VykResultCode CVykTable::appendColumnsLikeLast(int count)
{
    return writeObject<AcDbTable>(id(), [&](AcDbTable& table) {
        const Acad::ErrorStatus status = table.insertColumns(m_numColumns, table.columnWidth(m_numColumns - 1), count);
        if (status == Acad::eOk) {
            m_numColumns += count;
            m_width = table.width();
        }
        return status;
    });
}

VykResultCode CVykTable::insertRows(int row, double height, int count)
{
    return writeObject<AcDbTable>(id(), [&](AcDbTable& table) { return table.insertRows(row, height, count); });
}

VykResultCode CVykTable::insertColumns(int column, double width, int count)
{
    return writeObject<AcDbTable>(id(), [&](AcDbTable& table) { return table.insertColumns(column, width, count); });
}

VykResultCode CVykTable::deleteRows(int row, int count)
{
    return writeObject<AcDbTable>(id(), [&](AcDbTable& table) { return table.deleteRows(row, count); });
}

VykResultCode CVykTable::deleteColumns(int column, int count)
{
    return writeObject<AcDbTable>(id(), [&](AcDbTable& table) { return table.deleteColumns(column, count); });
}

VykResultCode CVykTable::setRowHeight(int row, double height)
{
    return writeObject<AcDbTable>(id(), [&](AcDbTable& table) { return table.setRowHeight(row, height); });
}

VykResultCode CVykTable::getRowHeight(int row, double& height) const
{
    return readObject<AcDbTable>(id(), [&](const AcDbTable& table) { height = table.rowHeight(row); });
}

VykResultCode CVykTable::setColumnWidth(int column, double width)
{
    return writeObject<AcDbTable>(id(), [&](AcDbTable& table) { return table.setColumnWidth(column, width); });
}

VykResultCode CVykTable::getColumnWidth(int column, double& width) const
{
    return readObject<AcDbTable>(id(), [&](const AcDbTable& table) { width = table.columnWidth(column); });
}

VykResultCode CVykTable::setHeight(double height)
{
    return writeObject<AcDbTable>(id(), [&](AcDbTable& table) { table.setHeight(height); });
}

VykResultCode CVykTable::setWidth(double width)
{
    return writeObject<AcDbTable>(id(), [&](AcDbTable& table) { table.setWidth(width); });
}

VykResultCode CVykTable::setPosition(const AcGePoint3d& position)
{
    return writeObject<AcDbTable>(id(), [&](AcDbTable& table) { table.setPosition(position); });
}

VykResultCode CVykTable::mergeCells(int firstRow, int lastRow, int firstColumn, int lastColumn)
{
    return writeObject<AcDbTable>(
        id(), [&](AcDbTable& table) { return table.mergeCells(firstRow, lastRow, firstColumn, lastColumn); });
}

VykResultCode CVykTable::recomputeTableBlock(bool force)
{
    return writeObject<AcDbTable>(id(), [&](AcDbTable& table) { return table.recomputeTableBlock(force); });
}

VykResultCode CVykTable::setGridVisibility(int row, int column, short edges, AcDb::Visibility visibility)
{
    return writeObject<AcDbTable>(
        id(), [&](AcDbTable& table) { return table.setGridVisibility(row, column, edges, visibility); });
}

VykResultCode CVykTable::setCells(const std::vector<TableCellRecord>& cells)
{
    return fillCells(id(), cells, fillCell);
}

VykResultCode CVykTable::setCellTexts(const std::vector<TableCellRecord>& cells)
{
    return fillCells(id(), cells, [](AcDbTable& table, const TableCellRecord& cell) {
        return table.setTextString(cell.row, cell.column, cell.text);
    });
}

VykResultCode CVykTable::setTextString(int row, int column, const CString& sText)
{
    return writeObject<AcDbTable>(id(), [&](AcDbTable& table) { return table.setTextString(row, column, sText); });
}

VykResultCode CVykTable::getCellText(int row, int column, CString& sText) const
{
    return readObject<AcDbTable>(id(), [&](const AcDbTable& table) { sText = table.textString(row, column); });
}

VykResultCode CVykTable::getCellTexts(std::vector<TableCellRecord>& cells) const
{
    return readObject<AcDbTable>(id(), [&](const AcDbTable& table) {
        for (TableCellRecord& cell : cells)
            cell.text = table.textString(cell.row, cell.column);
    });
}

VykResultCode CVykTable::getAllCells(std::vector<TableCellRecord>& cells) const
{
    return readObject<AcDbTable>(id(), [&](const AcDbTable& table) {
        for (int column = 0; column < table.numColumns(); ++column) {
            for (int row = 0; row < table.numRows(); ++row) {
                TableCellRecord& cell = cells.emplace_back();
                cell.row = row;
                cell.column = column;
                cell.text = table.textString(row, column);
            }
        }
    });
}

VykResultCode CVykTable::setCellTextHeight(int row, int column, double height)
{
    return writeObject<AcDbTable>(id(), [&](AcDbTable& table) { table.setTextHeight(row, column, height); });
}

VykResultCode CVykTable::getCellTextHeight(int row, int column, double& height) const
{
    return readObject<AcDbTable>(id(), [&](const AcDbTable& table) { height = table.textHeight(row, column); });
}

VykResultCode CVykTable::setRowTypeTextHeight(double height, int rowTypes)
{
    return writeObject<AcDbTable>(id(), [&](AcDbTable& table) { table.setTextHeight(height, rowTypes); });
}

VykResultCode CVykTable::getTableStyleId(AcDbObjectId& styleId) const
{
    return readObject<AcDbTable>(id(), [&](const AcDbTable& table) { styleId = table.tableStyle(); });
}

VykResultCode CVykTable::getTableStyleName(CString& sName) const
{
    AcDbObjectId styleId;
    if (const VykResultCode result = getTableStyleId(styleId); failed(result))
        return result;
    const Opened<AcDbTableStyle> pStyle(styleId);
    const ACHAR* pName = nullptr;
    if (!pStyle || pStyle->getName(pName) != Acad::eOk)
        return VykResultCode::Failed;
    sName = pName;
    return VykResultCode::Ok;
}
