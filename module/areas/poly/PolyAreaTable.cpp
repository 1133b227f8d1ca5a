// VORNPOLYLIST: the tagged polyline areas in a table, by category, with a subtotal for each category and a total.
// The sums are exact sums of the figures as printed, so that the table adds up for whoever checks it by hand.
#include "areas/poly/PolyAreaTable.h"

#include "areas/decimal/DecimalString.h"
#include "areas/decimal/Rounding.h"
#include "areas/poly/CcmdCom.h"
#include "areas/poly/PolyAreaTag.h"
#include "areas/poly/loop/LoopEntities.h"
#include "areas/shared/AreaSelection.h"
#include "areas/shared/TableSheet.h"
#include "wrap/entities/CVykEntity.h"

#include <host/MessageBox.h>

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace {

// The row height is a multiple of the text height, so the table scales with its text.
constexpr double kRowHeight = 1.75; // text heights
// An absolute limit, for the area in mm² and the perimeter in mm alike; a difference of exactly
// this much already counts as a change.
constexpr double kTagTolerance = 0.000001;
constexpr int kHeaderCharacters = 2;
constexpr int kTitleColumns = 5;
// Only the header row is added ahead of the data, so index 2 leaves one more row above it, for the
// title.
constexpr int kFirstDataRow = 2;
constexpr int kValueColumn = 2;
// Columns 2 to 4 hold the area's value, subtotal and total, so the perimeter follows at 5.
constexpr int kPerimeterAfterAreaColumn = 5;

enum class BlockKind { Area = 0, Perimeter = 1 };

// How one kind of figure is summed and printed.
struct Block {
    BlockKind kind;
    int firstColumn;
    RoundMode roundMode;
    int precision;
    CString unitText; // after the total; empty when it is not shown
};

const CString& textOf(const PolyAreaTableRow& row, BlockKind kind)
{
    return kind == BlockKind::Area ? row.areaText : row.perimeterText;
}

// Counts characters for the column widths. Every header is two characters long, so the result
// starts at 2: texts "7" and "12.50" give 5, and "7" alone gives 2.
int longest(const std::vector<PolyAreaTableRow>& rows, CString PolyAreaTableRow::*text)
{
    int length = kHeaderCharacters;
    for (const PolyAreaTableRow& row : rows)
        length = std::max(length, (row.*text).GetLength());
    return length;
}

// The value, its category's subtotal and the total, for every row; a category's rows share one subtotal cell.
void fillTableBlock(TableSheet& sheet, const std::vector<PolyAreaTableRow>& rows, const Block& block)
{
    const int valueColumn = block.firstColumn;
    const int subtotalColumn = valueColumn + 1;
    const int totalColumn = valueColumn + 2;
    // Needs at least one row: with none, this would be 1, above the first data row. makeAreaTable
    // returns before it gets here when there is nothing to list.
    const int lastRow = kFirstDataRow + static_cast<int>(rows.size()) - 1;
    DecimalString total = L"0";
    // Each pass takes one run of rows with the same category, so the rows must be sorted by
    // category or one category would get several subtotals. For A, A, B the first run is rows 0
    // and 1, in sheet rows 2 and 3, and the second is row 2, in sheet row 4. A run holds at least
    // its own first row, so the loop always moves on.
    for (std::size_t first = 0; first < rows.size();) {
        std::size_t end = first;
        DecimalString subtotal = L"0";
        for (; end < rows.size() && rows[end].category == rows[first].category; ++end) {
            const CString& text = textOf(rows[end], block.kind);
            sheet.setNumber(kFirstDataRow + static_cast<int>(end), valueColumn, text);
            // The printed text is added, not the measured double: at one decimal, 1.04 and 1.04
            // are printed as 1.0 and give 2.0, while their raw sum of 2.08 would give 2.1.
            subtotal = decimalAdd(subtotal, text);
            // The total is built from the rows and not from the subtotals, so the rounding of a
            // subtotal never enters it.
            total = decimalAdd(total, text);
        }
        const int groupRow = kFirstDataRow + static_cast<int>(first);
        const int groupEnd = kFirstDataRow + static_cast<int>(end) - 1;
        sheet.setNumber(groupRow, subtotalColumn, roundDecimalString(subtotal, block.roundMode, -block.precision));
        sheet.merge(groupRow, groupEnd, subtotalColumn, subtotalColumn);
        // The category column belongs to no block, and is merged by the one that starts at column
        // 2: the area where it is listed, otherwise the perimeter. With both, the perimeter starts
        // at 5 and leaves it alone.
        if (block.firstColumn == kValueColumn)
            sheet.merge(groupRow, groupEnd, 0, 0);
        first = end;
    }
    sheet.setNumber(kFirstDataRow, totalColumn,
                    roundDecimalString(total, block.roundMode, -block.precision) + block.unitText);
    sheet.merge(kFirstDataRow, lastRow, totalColumn, totalColumn);
}

void setBlockWidths(TableSheet& sheet, int firstColumn, int longestText, bool unitShown, int unitExtra)
{
    // A longest text of 6 characters gives widths of 8, 9 and 8; with the unit shown the last
    // becomes 11 for areas and 10 for perimeters.
    sheet.setColumnWidth(firstColumn, longestText + 2);
    sheet.setColumnWidth(firstColumn + 1, longestText + 3);
    sheet.setColumnWidth(firstColumn + 2, longestText + (unitShown ? unitExtra : 2));
}

bool hasChanged(const PolyAreaTag& tag, double area, double perimeter)
{
    return std::abs(tag.getArea() - area) >= kTagTolerance || std::abs(tag.getPerimeter() - perimeter) >= kTagTolerance;
}

} // namespace

bool comparePolyAreaRows(const PolyAreaTableRow& a, const PolyAreaTableRow& b)
{
    // Rows equal in both texts compare false either way, as the sort requires, and then keep the
    // order in which they were measured.
    if (a.category == b.category)
        return a.symbol.Compare(b.symbol) < 0;
    return a.category.Compare(b.category) < 0;
}

int CcmdCom::selectTaggedAreas(AcDbObjectIdArray& areaIds, AcDbObjectIdArray& subtractIds) const
{
    return static_cast<int>(selectAreaFigures(kPolyAreaApp, areaIds, subtractIds));
}

// Areas that no longer match their tags are shown, and the user decides whether to list them as they are now.
std::vector<PolyAreaTableRow> CcmdCom::measureRows(const AcDbObjectIdArray& ids,
                                                   const AcDbObjectIdArray& subtractIds) const
{
    const std::unordered_set<AcDbObjectId> subtracted(subtractIds.begin(), subtractIds.end());
    std::vector<PolyAreaTableRow> rows;
    AcDbObjectIdArray changed;
    for (const AcDbObjectId id : ids) {
        PolyAreaTag tag(kPolyAreaApp);
        PolyAreaTableRow row;
        // An object without a tag, or one that cannot be measured as a curve, is left out of the
        // table without a message.
        if (!tag.read(id) || !measureCurve(id, row.area, row.perimeter))
            continue;
        row.category = tag.getCategory();
        row.symbol = tag.getSymbol();
        // This must come before the sign is turned: the tag is compared with the plain measured
        // area, and 100 against -100 would count as a change.
        if (hasChanged(tag, row.area, row.perimeter)) {
            CVykEntity(id).highlight(true);
            changed.append(id);
        }
        // Only the area turns negative; the perimeter of a subtracted area still adds to the
        // perimeter sums.
        if (subtracted.contains(id))
            row.area = -row.area;
        // The text is made from the signed area, so the decimal sums subtract by themselves: 50.00
        // and -12.00 give 38.00.
        row.areaText = formatArea(row.area, m_table.areaUnit, m_table.roundFlag, m_table.precision);
        row.perimeterText =
            formatPerimeter(row.perimeter, m_table.lengthUnit, m_table.perimeterRoundFlag, m_table.perimeterPrecision);
        rows.push_back(row);
    }
    if (!rows.empty() && !changed.isEmpty()) {
        // Cancelling gives no rows, which makeAreaTable takes as nothing to draw, and the changed
        // areas stay highlighted. Only OK clears the highlighting.
        if (AfxMessageBox(L"タグのデータと異なるオブジェクトが存在します。処理を続けますか？", MB_OKCANCEL) != IDOK)
            return {};
        for (const AcDbObjectId id : changed)
            CVykEntity(id).highlight(false);
    }
    return rows;
}

bool CcmdCom::makeAreaTable() const
{
    CString message;
    if (!checkTableSettings(message)) {
        AfxMessageBox(message, MB_OK);
        return false;
    }
    AcDbObjectIdArray ids, subtractIds;
    if (selectTaggedAreas(ids, subtractIds) != static_cast<int>(AreaSelectionResult::Selected))
        return false;
    // Subtracted areas are measured and sorted among the others; subtractIds is kept as well,
    // since measureRows needs it to tell whose sign to turn.
    ids.append(subtractIds);
    std::vector<PolyAreaTableRow> rows = measureRows(ids, subtractIds);
    if (rows.empty())
        return false;
    std::stable_sort(rows.begin(), rows.end(), comparePolyAreaRows);

    const bool withArea = m_table.listType != PolyListType::Perimeter;
    const bool withPerimeter = m_table.listType != PolyListType::Area;
    // Two columns for category and symbol and three for each kind of figure: 2 + 3 = 5, or 2 + 3 +
    // 3 = 8.
    const int columnCount = m_table.listType == PolyListType::AreaAndPerimeter ? 8 : 5;
    AreaLabelSettings look;
    look.layer = m_table.layer;
    look.textStyle = m_table.textStyle;
    look.textHeight = m_table.textHeight;
    TableSheet sheet(look, columnCount, kRowHeight);

    sheet.setColumnWidth(0, longest(rows, &PolyAreaTableRow::category) + 2);
    sheet.setColumnWidth(1, longest(rows, &PolyAreaTableRow::symbol) + 2);
    std::vector<CString> headers = {L"区分", L"記号"};
    const int perimeterColumn = withArea ? kPerimeterAfterAreaColumn : kValueColumn;
    if (withArea) {
        setBlockWidths(sheet, kValueColumn, longest(rows, &PolyAreaTableRow::areaText), m_table.unitFlag, 5);
        headers.insert(headers.end(), {L"面積", L"小計", L"合計"});
    }
    if (withPerimeter) {
        setBlockWidths(sheet, perimeterColumn, longest(rows, &PolyAreaTableRow::perimeterText),
                       m_table.perimeterUnitFlag, 4);
        headers.insert(headers.end(), {L"周長", L"小計", L"合計"});
    }
    // The headers must stand in column order, area before perimeter, to match the columns that
    // fillTableBlock writes to.
    sheet.addRow(headers);
    for (const PolyAreaTableRow& row : rows)
        sheet.addRow({row.category, row.symbol});

    if (withArea)
        fillTableBlock(sheet, rows,
                       {BlockKind::Area, kValueColumn, roundModeOf(m_table.roundFlag), m_table.precision,
                        m_table.unitFlag ? getAreaUnitSuffix(m_table.areaUnit) : CString()});
    if (withPerimeter)
        fillTableBlock(sheet, rows,
                       {BlockKind::Perimeter, perimeterColumn, roundModeOf(m_table.perimeterRoundFlag),
                        m_table.perimeterPrecision,
                        m_table.perimeterUnitFlag ? getLengthUnitSuffix(m_table.lengthUnit) : CString()});

    // The title decides the width of the first column, whatever the categories' length.
    sheet.setTitle(L"面積表", kTitleColumns);
    sheet.fitColumnToTitle(0);
    return sheet.place();
}
