#include "database/table/TableContent.h"

#include <host/Table.h>

#include <algorithm>

namespace host {
namespace {

constexpr int kRowHeightCode = 141;
constexpr int kColumnWidthCode = 142;
constexpr int kCellTypeCode = 171; // starts a cell
constexpr int kColumnSpanCode = 175;
constexpr int kRowSpanCode = 176;

// What a cell has of its own, rather than from the table's style.
constexpr int kOwnAlignment = 0x01;
constexpr int kOwnColour = 0x08;
constexpr int kOwnTextStyle = 0x10;
constexpr int kOwnTextHeight = 0x20;

struct EdgeCodes {
    AcDb::CellEdgeMask edge;
    int visibilityCode;
    int ownFlag;
};

constexpr EdgeCodes kEdges[] = {{AcDb::kTopMask, 289, 0x4000},
                                {AcDb::kRightMask, 285, 0x8000},
                                {AcDb::kBottomMask, 286, 0x10000},
                                {AcDb::kLeftMask, 288, 0x20000}};

std::vector<double> sizesIn(GroupList groups, int code)
{
    std::vector<double> sizes;
    for (const Group& group : groups) {
        if (group.code == code)
            sizes.push_back(std::abs(group.real()));
    }
    return sizes;
}

// Newer files give the value as it is shown (302) beside the plain one (1). Long texts come in pieces.
std::wstring textIn(GroupList groups)
{
    const bool isFormatted = !groups.text(302).empty();
    std::wstring text;
    for (const Group& group : groups) {
        if (isFormatted ? group.code == 302 || group.code == 303 : group.code == 1 || group.code == 2)
            text += group.text();
    }
    return text;
}

TableCell readCell(GroupList groups, double usualTextHeight, AcDbDatabase* database)
{
    TableCell cell{.text = textIn(groups), .textHeight = usualTextHeight};
    cell.alignment = static_cast<int>(groups.integer(170, cell.alignment));
    if (const Group* height = groups.find(140); height && height->real() > 0)
        cell.textHeight = height->real();
    if (database)
        cell.textStyle = findSymbol(*database, SymbolKind::TextStyle, groups.text(7).c_str());
    if (const Group* colour = groups.find(64))
        cell.colour = AcCmColor::fromCodes(static_cast<int>(colour->integer()));
    for (const EdgeCodes& codes : kEdges)
        cell.hiddenEdges |= groups.integer(codes.visibilityCode, 1) == 0 ? codes.edge : 0;
    return cell;
}

std::vector<GroupList> cellsIn(GroupList groups)
{
    std::vector<GroupList> cells;
    auto start = std::ranges::find(groups, kCellTypeCode, &Group::code);
    while (start != groups.end()) {
        const auto end = std::ranges::find(start + 1, groups.end(), kCellTypeCode, &Group::code);
        cells.emplace_back(start, end);
        start = end;
    }
    return cells;
}

void writeValue(GroupFiler& filer, const std::wstring& text)
{
    constexpr int kFormattedValue = 2;
    constexpr int kTextValue = 4;
    filer.put(92, 0);
    filer.put(301, L"CELL_VALUE");
    filer.put(93, kFormattedValue);
    filer.put(90, kTextValue);
    filer.put(1, text);
    filer.put(94, 0);
    filer.put(300, L"");
    filer.put(302, text);
    filer.put(304, L"ACVALUE_END");
}

void writeCell(GroupFiler& filer, TableGrid& grid, int row, int column, AcDbObjectId& defaultTextStyle)
{
    constexpr int kTextCell = 1;
    const TableCell& cell = grid.cell(row, column);
    const bool isCovered = grid.isCovered(row, column);
    const CellRange range = grid.rangeAt(row, column);
    int own = kOwnAlignment | kOwnTextStyle | kOwnTextHeight | (cell.colour ? kOwnColour : 0);
    for (const EdgeCodes& codes : kEdges)
        own |= (cell.hiddenEdges & codes.edge) != 0 ? codes.ownFlag : 0;

    filer.put(kCellTypeCode, kTextCell);
    filer.put(172, 0);
    filer.put(173, isCovered);
    filer.put(174, 0);
    filer.put(kColumnSpanCode, isCovered ? 1 : range.columnCount());
    filer.put(kRowSpanCode, isCovered ? 1 : range.rowCount());
    filer.put(91, own);
    filer.put(178, 0);
    filer.put(145, 0.0);
    filer.put(170, cell.alignment);
    if (cell.colour)
        filer.put(64, cell.colour->colorIndex());
    filer.symbol(7, SymbolKind::TextStyle, cell.textStyle.isNull() ? defaultTextStyle : grid.textStyleAt(row, column));
    filer.put(140, cell.textHeight);
    for (const EdgeCodes& codes : kEdges) {
        if ((cell.hiddenEdges & codes.edge) != 0)
            filer.put(codes.visibilityCode, 0);
    }
    writeValue(filer, cell.text);
}

} // namespace

void TableContent::read(GroupFiler& filer)
{
    for (const Group* group : filer.takeAll())
        asRead.push_back(*group);
    const std::vector<double> heights = sizesIn(asRead, kRowHeightCode);
    const std::vector<double> widths = sizesIn(asRead, kColumnWidthCode);
    const std::vector<GroupList> cells = cellsIn(asRead);
    if (cells.empty() || cells.size() != heights.size() * widths.size())
        GroupFiler::fail(L"表のセルが行と列に合いません");

    // The table's style, which has the usual height, comes later in the file; rows are about two texts high.
    const double lowestRow = std::ranges::min(heights);
    const double usualTextHeight = lowestRow > 0 ? lowestRow / 2 : TableCell::kDefaultTextHeight;
    grid = TableGrid(heights, widths);
    auto groups = cells.begin();
    for (int row = 0; row < grid.rowCount(); ++row) {
        for (int column = 0; column < grid.columnCount(); ++column, ++groups) {
            grid.changeCell(row, column) = readCell(*groups, usualTextHeight, filer.database());
            const auto lastOf = [&](int first, int spanCode, int count) {
                return first + static_cast<int>(std::clamp<std::int64_t>(groups->integer(spanCode), 1, count - first)) -
                       1;
            };
            grid.merge({row, lastOf(row, kRowSpanCode, grid.rowCount()), column,
                        lastOf(column, kColumnSpanCode, grid.columnCount())});
        }
    }
}

void TableContent::write(GroupFiler& filer, AcDbObjectId& defaultTextStyle)
{
    if (!asRead.empty()) {
        for (const Group& group : asRead)
            std::visit([&](const auto& value) { filer.put(group.code, value); }, group.value);
        return;
    }
    constexpr int kUsualTableFlags = 22;
    filer.put(90, kUsualTableFlags);
    filer.put(91, grid.rowCount());
    filer.put(92, grid.columnCount());
    for (const int overridesOfTheStyle : {93, 94, 95, 96})
        filer.put(overridesOfTheStyle, 0);
    for (int row = 0; row < grid.rowCount(); ++row)
        filer.put(kRowHeightCode, grid.rowHeight(row));
    for (int column = 0; column < grid.columnCount(); ++column)
        filer.put(kColumnWidthCode, grid.columnWidth(column));
    for (int row = 0; row < grid.rowCount(); ++row) {
        for (int column = 0; column < grid.columnCount(); ++column)
            writeCell(filer, grid, row, column, defaultTextStyle);
    }
}

} // namespace host
