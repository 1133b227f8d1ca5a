// The table of triangles (求積表): base, height and doubled area of each, their sum, its half and the area.
#include "areas/decimal/DecimalString.h"
#include "areas/sansya/CcmdSansya.h"
#include "areas/shared/AreaSelection.h"
#include "areas/shared/AreaTag.h"
#include "areas/shared/TableSheet.h"
#include "common/NumberText.h"
#include "common/Units.h"
#include "common/geometry/Triangles.h"

#include <algorithm>
#include <vector>

namespace {

// One triangle as measured, not yet rounded or converted to the unit of the table.
struct TriangleTableRow {
    CString symbol;
    double base = 0;
    double height = 0;
    int number = 0; // the whole number that the symbol begins with
};

// Symbols that begin with the same number compare as equal: "3" with "3a", and "A" with "B", which
// both count as 0. The stable sort leaves those in the order of the selection.
bool compareRowsByNumber(const TriangleTableRow& a, const TriangleTableRow& b)
{
    return a.number < b.number;
}

} // namespace

bool CcmdSansya::checkTableSettings(CString& message) const
{
    return checkTableStyleAndLayer(m_label, message);
}

// A selection that is cancelled or finds nothing still gives true; false is for a missing style or
// layer and for a table that cannot be placed.
bool CcmdSansya::makeAreaTable() const
{
    if (CString missing; !checkTableSettings(missing)) {
        showMessage(missing, /*inBox=*/true);
        return false;
    }
    AcDbObjectIdArray ids;
    if (selectTaggedOrAll(kTriangleApp, ids) != AreaSelectionResult::Selected)
        return true;

    std::vector<TriangleTableRow> rows;
    double largestBase = 0, largestHeight = 0;
    for (const AcDbObjectId id : ids) {
        // A picked entity whose tag, base or height cannot be read is left out of the rows and of
        // the widths.
        AreaTagRecord tag{kTriangleApp};
        TriangleTableRow row;
        if (!tryReadAreaTag(tag, id) || !getTriangleBaseAndHeight(id, row.base, row.height))
            continue;
        row.symbol = tag.value;
        row.number = symbolNumber(tag.value);
        largestBase = std::max(largestBase, row.base);
        largestHeight = std::max(largestHeight, row.height);
        rows.push_back(row);
    }
    std::stable_sort(rows.begin(), rows.end(), compareRowsByNumber);

    // Wide enough for the longest number that a column can hold.
    const bool inMetres = LengthUnit{m_label.unitMode} == LengthUnit::Metres;
    const auto widthOf = [this](double value) {
        // Measured on the rounded text, with two characters to spare: 12.34 has five characters
        // and gives a width of 7.
        return roundAndFormat(value, roundModeOf(m_label.roundFlag), -m_label.precision).GetLength() + 2;
    };
    TableSheet sheet(m_label, 4);
    sheet.setTitle(L"求積表");
    sheet.fitColumnToTitle(0); // whatever the symbols' length
    sheet.setColumnWidth(1, widthOf(inMetres ? largestBase / 1000 : largestBase));
    sheet.setColumnWidth(2, widthOf(inMetres ? largestHeight / 1000 : largestHeight));
    // The largest base and the largest height may belong to different triangles, so their product
    // is at least as large as any single doubled area. In metres it is divided by 1000 twice.
    sheet.setColumnWidth(3, widthOf(largestBase * largestHeight / (inMetres ? 1000000 : 1)));
    sheet.addRow({L"記号", L"底辺", L"高さ", L"倍面積"});

    DecimalString sum = L"0";
    for (const TriangleTableRow& row : rows) {
        const int at = sheet.addRow({row.symbol});
        const CString base = formatLength(row.base), height = formatLength(row.height);
        // Multiplies the two texts that the row shows, not the measured values, so that the row
        // can be checked by hand: 3.46 by 2.00 gives 6.92.
        const CString doubled = m_label.rounded(decimalMultiply(base, height));
        sheet.setNumber(at, 1, base);
        sheet.setNumber(at, 2, height);
        sheet.setNumber(at, 3, doubled);
        // Adds the doubled areas as rounded, so the total agrees with the column above it.
        sum = decimalAdd(sum, doubled);
    }
    // Halving can add a decimal, hence the second rounding: at two decimals 13.85 gives 6.925,
    // then 6.93 half up or 6.92 cut.
    const CString half = m_label.rounded(decimalMultiply(sum, L"0.5"));
    const std::pair<const wchar_t*, CString> totals[] = {
        {L"合計", m_label.rounded(sum)}, {L"1/2", half}, {L"面積", half}};
    for (const auto& [title, value] : totals) {
        const int at = sheet.addRow({title});
        sheet.setNumber(at, 1, value);
        // The value sits in the first of the merged cells and has the width of all three columns.
        sheet.merge(at, at, 1, 3);
    }
    return sheet.place();
}
