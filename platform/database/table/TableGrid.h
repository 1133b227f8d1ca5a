// The rows, columns, cells and merges of a table, and the sizes that follow from them. The grid's top left corner is
// the origin; columns run along X and rows down.
#pragma once

#include "database/text/MTextLayout.h"

#include <host/Color.h>
#include <host/ObjectId.h>

#include <optional>

namespace host {

/// Both ends are included.
struct CellRange {
    int firstRow = 0;
    int lastRow = 0;
    int firstColumn = 0;
    int lastColumn = 0;

    bool operator==(const CellRange&) const = default;
    int rowCount() const { return lastRow - firstRow + 1; }
    int columnCount() const { return lastColumn - firstColumn + 1; }
    bool contains(const CellRange& other) const;
};

struct TableCell {
    static constexpr double kDefaultTextHeight = 2.5;
    static constexpr int kMiddleCentre = 5;

    std::wstring text;
    double textHeight = kDefaultTextHeight;
    int alignment = kMiddleCentre;
    AcDbObjectId textStyle;
    std::optional<AcCmColor> colour;
    int hiddenEdges = 0; ///< AcDb::CellEdgeMask bits
};

/// Indices are the caller's to check, with contains().
class TableGrid {
public:
    /// One cell.
    TableGrid();
    TableGrid(const std::vector<double>& rowHeights, std::vector<double> columnWidths);

    int rowCount() const { return static_cast<int>(rows_.size()); }
    int columnCount() const { return static_cast<int>(widths_.size()); }
    bool contains(const CellRange& range) const;

    void insertRows(int at, int count, double height);
    void insertColumns(int at, int count, double width);
    void deleteRows(int at, int count);
    void deleteColumns(int at, int count);

    /// The height that was asked for, or more if the row's texts need it.
    double rowHeight(int row) const;
    double columnWidth(int column) const { return widths_[column]; }
    double height() const;
    double width() const;
    void setRowHeight(int row, double height) { rows_[row].height = height; }
    void setColumnWidth(int column, double width);
    /// Texts grow with the rows.
    void scale(double across, double down);

    const TableCell& cell(int row, int column) const { return rows_[row].slots[column].cell; }
    TableCell& changeCell(int row, int column);
    /// The member itself, for following a copy into another drawing. It has no bearing on sizes.
    AcDbObjectId& textStyleAt(int row, int column) { return rows_[row].slots[column].cell.textStyle; }

    /// False if the range cuts through an earlier merge.
    bool canMerge(const CellRange& range) const;
    /// Earlier merges within the range become part of it. Does nothing unless canMerge().
    void merge(const CellRange& range);
    /// The merge that the cell belongs to, or the cell alone.
    CellRange rangeAt(int row, int column) const;
    /// A covered cell keeps its text but does not show it.
    bool isCovered(int row, int column) const;

    /// How the cell's text is set. Its wrap width is 0 unless the text is too wide for the cell.
    MTextSettings textSettings(int row, int column) const;
    /// The room between a text of this height and the lines beside it, and those above and below.
    static double sideMargin(double textHeight);
    static double verticalMargin(double textHeight);

private:
    struct Slot {
        TableCell cell;
        std::optional<CellRange> merge;
    };
    struct Row {
        double height = 0;
        std::vector<Slot> slots;
        mutable std::optional<double> neededHeight;
    };

    double neededHeight(int row) const;
    void forgetNeededHeights();
    void mark(const CellRange& range, const std::optional<CellRange>& merge);
    std::vector<CellRange> takeMerges();
    /// Makes the merges again after `count` rows or columns were inserted (or, if negative, deleted) at `at`.
    void restoreMerges(std::vector<CellRange> merges, int CellRange::*first, int CellRange::*last, int at, int count);

    std::vector<Row> rows_;
    std::vector<double> widths_;
};

} // namespace host
