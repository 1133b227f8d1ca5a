// A table of areas or counts: filled in memory, then built in one go and dragged into place.
#pragma once

#include "areas/shared/AreaLabelSettings.h"
#include "wrap/annotation/TableCellRecord.h"

#include <vector>

class CVykTable;

// Appends a line to the message for the text style, and one for the layer, when the drawing lacks it.
bool checkTableStyleAndLayer(const AreaLabelSettings& settings, CString& message);
// The same, with the message in a box.
bool requireTableStyleAndLayer(const AreaLabelSettings& settings);

// Keeps a text that is aligned left or right clear of the cell's border.
inline constexpr const wchar_t* kCellPadding = L"\u3000";

class TableSheet {
public:
    // Takes the layer, the text style and the text height. The row height is in text heights. Row 0 is the title's.
    TableSheet(const AreaLabelSettings& settings, int columnCount, double rowHeight = 1.5);

    // Across the first columns, or across all.
    void setTitle(const CString& title, int columnsSpanned = 0);
    // Appends a row that begins with these texts, centred, and gives its index.
    int addRow(const std::vector<CString>& texts = {});

    // A later text for a cell replaces an earlier one.
    void setText(int row, int column, const CString& text, AcDb::CellAlignment alignment = AcDb::kMiddleCenter);
    // To the right, and padded.
    void setNumber(int row, int column, const CString& text);
    void merge(int firstRow, int lastRow, int firstColumn, int lastColumn);
    // In text heights, which is a full-width character each.
    void setColumnWidth(int column, int characters);
    // Wide enough for the title alone, with a character to spare on either side.
    void fitColumnToTitle(int column);

    // False when the table cannot be created, as on a locked current layer. One that the user does not place is
    // erased, and that is no failure.
    bool place() const;

private:
    struct Range {
        int firstRow, lastRow, firstColumn, lastColumn;
    };

    void fill(CVykTable& table) const;

    CString m_layer;
    CString m_title;
    TableCellRecord m_cellTemplate;
    double m_rowHeight;
    int m_rowCount = 1;
    std::vector<double> m_columnWidths;
    std::vector<TableCellRecord> m_cells;
    std::vector<Range> m_merges;
};
