// Tables: a grid of texts that runs right and down from its position. Rows and columns count from 0.
#pragma once

#include <host/BlockReference.h>

namespace AcDb {
enum CellAlignment : int {
    kTopLeft = 1,
    kTopCenter,
    kTopRight,
    kMiddleLeft,
    kMiddleCenter,
    kMiddleRight,
    kBottomLeft,
    kBottomCenter,
    kBottomRight
};
// Row 0 is the title and row 1 the header.
enum RowType { kDataRow = 1, kTitleRow = 2, kHeaderRow = 4 };
enum CellEdgeMask { kTopMask = 1, kRightMask = 2, kBottomMask = 4, kLeftMask = 8 };
} // namespace AcDb

namespace host {
class TableGrid;
struct TableCell;
struct TableContent;
} // namespace host

// Kept for other programs: the host's tables carry their look in their cells.
class AcDbTableStyle : public AcDbObject {
    HOST_CLASS(AcDbTableStyle)

    // Its key in the dictionary of table styles. The text stays the dictionary's.
    Acad::ErrorStatus getName(const ACHAR*& name) const;

    void describe(host::GroupFiler& filer) override;

private:
    bool isFromFile_ = false;
};

// A table starts as one cell. A cell starts empty, centred, with text 2.5 high in the current text style. Changes are
// cheap: the block is drawn only when it is asked for or the drawing is saved, and a table from a file keeps the block
// it came with until it is changed.
//
// Setters answer eInvalidInput for a cell, row or column that is not there and for a size that is not positive; getters
// then answer 0 or an empty text.
class AcDbTable : public AcDbBlockReference {
    HOST_CLASS(AcDbTable)

    AcDbTable();

    int numRows() const;
    int numColumns() const;
    Acad::ErrorStatus insertRows(int row, double height, int count = 1);
    Acad::ErrorStatus insertColumns(int column, double width, int count = 1);
    // At least one must remain.
    Acad::ErrorStatus deleteRows(int row, int count = 1);
    Acad::ErrorStatus deleteColumns(int column, int count = 1);

    // A row is never lower than its texts and their margins: 4/3 of the text height for one line.
    double rowHeight(int row) const;
    Acad::ErrorStatus setRowHeight(int row, double height);
    double columnWidth(int column) const;
    Acad::ErrorStatus setColumnWidth(int column, double width);
    // The setters share the size out in the present proportions.
    double height() const;
    Acad::ErrorStatus setHeight(double height);
    double width() const;
    Acad::ErrorStatus setWidth(double width);

    // Takes in earlier merges that lie within it, and refuses to cut through one. Only the first cell's text shows.
    Acad::ErrorStatus mergeCells(int firstRow, int lastRow, int firstColumn, int lastColumn);
    bool isMergedCell(int row, int column, int* firstRow = nullptr, int* lastRow = nullptr, int* firstColumn = nullptr,
                      int* lastColumn = nullptr) const;

    // With the codes of a multiline text. The string stays the table's.
    const ACHAR* textString(int row, int column) const;
    Acad::ErrorStatus setTextString(int row, int column, const ACHAR* text);
    double textHeight(int row, int column) const;
    Acad::ErrorStatus setTextHeight(int row, int column, double height);
    // For the cells that the rows of these AcDb::RowType flags have now.
    Acad::ErrorStatus setTextHeight(double height, int rowTypes);
    AcDb::CellAlignment alignment(int row, int column) const;
    Acad::ErrorStatus setAlignment(int row, int column, AcDb::CellAlignment alignment);
    // The null id stands for the default style.
    AcDbObjectId textStyle(int row, int column) const;
    Acad::ErrorStatus setTextStyle(int row, int column, AcDbObjectId style);
    Acad::ErrorStatus setContentColor(int row, int column, const AcCmColor& color);
    // `edges` are AcDb::CellEdgeMask flags. A line between two cells is hidden when either hides it.
    Acad::ErrorStatus setGridVisibility(int row, int column, short edges, AcDb::Visibility visibility);

    AcDbObjectId tableStyle() const { return style_; }
    // Draws the block now if it is out of date or `force` is set. eNoDatabase for a table that is in no drawing.
    Acad::ErrorStatus recomputeTableBlock(bool force = true);
    AcDbObjectId blockTableRecord() const override;

    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
    Acad::ErrorStatus explode(AcDbVoidPtrArray& pieces) const override;

    void describe(host::GroupFiler& filer) override;
    void draw(host::Canvas& canvas) const override;
    void didClone() override;
    void didAppend() override;
    void willClose() override;
    void didErase(bool erasing) override;
    void prepareForSaving() override { updateBlock(); }

protected:
    Acad::ErrorStatus applyTransform(const AcGeMatrix3d& matrix) override;

private:
    const host::TableGrid& grid() const;
    bool hasCell(int row, int column) const;
    template <class Change>
    Acad::ErrorStatus changeGrid(bool isValid, const Change& change);
    template <class Member, class Value>
    Acad::ErrorStatus changeCell(int row, int column, bool isValid, Member host::TableCell::*member,
                                 const Value& value);
    bool needsRedrawing() const;
    std::vector<std::unique_ptr<AcDbEntity>> redrawnParts(const AcGeMatrix3d& matrix) const;
    void forgetDrawnLook();
    void dropPreview();
    void updateBlock() const;
    void describeDirection(host::GroupFiler& filer);

    host::Indirect<host::TableContent> content_;
    AcDbObjectId style_;
    AcDbObjectId defaultTextStyle_;
    AcDbObjectId borrowedBlock_; // a clone shows its source's block until it is closed in a drawing
};
