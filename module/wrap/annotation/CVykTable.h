// A table. The usual order: setNumColumns, create, then appendRows and setCells for each group of rows, and last the
// column widths and the merged title row. Rows and columns count from 0.
#pragma once

#include "wrap/annotation/TableCellRecord.h"
#include "wrap/blocks/CVykBlock.h"

#include <vector>

class CVykTable : public CVykBlock {
public:
    /// How many columns create() makes.
    void setNumColumns(int count) { m_numColumns = count; }
    /// Adds a table of one row, 100 by 100 overall, at the origin, and binds to it.
    VykResultCode create();
    /// Failed for any other class; reads the table's counts, size and position.
    VykResultCode attachEntity(const CVykEntity& other);

    // These append after the rows and columns that the wrapper has counted...
    VykResultCode appendRows(double rowHeight, int count);
    VykResultCode appendRowsLikeLast(int count);
    VykResultCode appendColumnsLikeLast(int count);
    // ...and it does not count these.
    VykResultCode insertRows(int row, double height, int count);
    VykResultCode insertColumns(int column, double width, int count);
    VykResultCode deleteRows(int row, int count);
    VykResultCode deleteColumns(int column, int count);

    VykResultCode setRowHeight(int row, double height);
    VykResultCode getRowHeight(int row, double& height) const;
    VykResultCode setColumnWidth(int column, double width);
    VykResultCode getColumnWidth(int column, double& width) const;
    // The overall size and place of the bound table.
    VykResultCode setHeight(double height);
    VykResultCode setWidth(double width);
    VykResultCode setPosition(const AcGePoint3d& position);
    VykResultCode mergeCells(int firstRow, int lastRow, int firstColumn, int lastColumn);
    VykResultCode recomputeTableBlock(bool force);
    VykResultCode setGridVisibility(int row, int column, short edges, AcDb::Visibility visibility);

    /// Fills the cells in order, and stops at the first that the table refuses; earlier ones stay filled.
    VykResultCode setCells(const std::vector<TableCellRecord>& cells);
    /// As setCells(), but only the texts.
    VykResultCode setCellTexts(const std::vector<TableCellRecord>& cells);
    VykResultCode setTextString(int row, int column, const CString& sText);
    VykResultCode getCellText(int row, int column, CString& sText) const;
    /// Reads the text of each record's cell into the record.
    VykResultCode getCellTexts(std::vector<TableCellRecord>& cells) const;
    /// Appends a record for every cell, column by column.
    VykResultCode getAllCells(std::vector<TableCellRecord>& cells) const;
    VykResultCode setCellTextHeight(int row, int column, double height);
    VykResultCode getCellTextHeight(int row, int column, double& height) const;
    /// `rowTypes` combines AcDb::RowType flags.
    VykResultCode setRowTypeTextHeight(double height, int rowTypes);
    VykResultCode getTableStyleId(AcDbObjectId& styleId) const;
    VykResultCode getTableStyleName(CString& sName) const;

private:
    static constexpr double kDefaultSize = 100;

    int m_numRows = 1;
    int m_numColumns = 1;
    double m_width = kDefaultSize;
    double m_height = kDefaultSize;
    AcGePoint3d m_position;
};
