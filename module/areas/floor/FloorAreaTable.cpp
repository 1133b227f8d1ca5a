// The table of floor areas (面積表): each figure's formula with its measured lengths, its area, and the total.
#include "areas/floor/FloorAreaTable.h"

#include "areas/decimal/DecimalString.h"
#include "areas/decimal/Rounding.h"
#include "areas/floor/CcmdArea.h"
#include "areas/shared/AreaSelection.h"
#include "areas/shared/AreaTag.h"
#include "areas/shared/TableSheet.h"
#include "common/geometry/Directions.h"

#include <algorithm>
#include <vector>

namespace {

constexpr const wchar_t* kPi = L"3.14";
constexpr double kPiValue = 3.14;

double length(const ShapeLine& line)
{
    return planDistance(line.from, line.to);
}

// A length or an angle as it is printed, and the number that it reads as.
struct Printed {
    CString text;
    double value;

    explicit Printed(const CString& printed) : text(printed), value(_wtof(printed)) {}
};

CString format(const wchar_t* pattern, std::initializer_list<CString> texts)
{
    CString result = pattern;
    for (const CString& text : texts) {
        const int at = result.Find(L"%s");
        result = result.Left(at) + text + result.Mid(at + 2);
    }
    return result;
}

} // namespace

bool CcmdArea::buildAreaFormula(AreaTableRow& row) const
{
    const AreaShapeRecord& r = row.shape;
    const auto len = [this](double value) { return Printed(formatLength(value)); };
    DecimalString exact;
    double floating = 0;

    switch (r.type) {
    case kRectangle: {
        const Printed s1 = len(planDistance(r.p1, r.p2)), s2 = len(planDistance(r.p2, r.p3));
        row.formula = format(L"%sx%s", {s1.text, s2.text});
        exact = decimalMultiply(s1.text, s2.text);
        floating = s1.value * s2.value;
        break;
    }
    case kTrapezoid: {
        ShapeLine height;
        if (!r.getTrapezoidHeightLine(height))
            return false;
        const Printed s1 = len(planDistance(r.p1, r.p2)), s2 = len(planDistance(r.p3, r.p4)), s3 = len(length(height));
        row.formula = format(L"(%s+%s)x%sx0.5", {s1.text, s2.text, s3.text});
        exact = decimalMultiply(decimalMultiply(decimalAdd(s1.text, s2.text), s3.text), L"0.5");
        floating = (s1.value + s2.value) * s3.value * 0.5;
        break;
    }
    case kSector:
    case kBow: {
        BowLines lines;
        const bool sector = r.type == kSector;
        if (sector ? !r.getAngleArc(1, lines.angleArc) : !r.getBowLines(1, lines))
            return false;
        const double degrees = lines.angleArc.sweepDegrees();
        const Printed s1 = len(planDistance(r.p1, lines.angleArc.center)), s2 = Printed(formatAngle(degrees));
        const DecimalString sectorArea =
            decimalDivide(decimalMultiply(decimalMultiply(decimalMultiply(s1.text, s1.text), kPi), s2.text), L"360");
        const double sectorValue = s1.value * s1.value * kPiValue * s2.value / 360;
        if (sector) {
            row.formula = format(L"%sx%sx3.14x%s/360", {s1.text, s1.text, s2.text});
            exact = sectorArea;
            floating = sectorValue;
            break;
        }
        // Beyond a half turn the triangle between the centre and the chord belongs to the bow.
        const bool reflex = degrees > 180;
        const Printed s3 = len(length(lines.chord)), s4 = len(length(lines.centreToChord));
        row.formula = format(reflex ? L"%sx%sx3.14x%s/360+%sx%sx0.5" : L"%sx%sx3.14x%s/360-%sx%sx0.5",
                             {s1.text, s1.text, s2.text, s3.text, s4.text});
        const DecimalString triangle = decimalMultiply(decimalMultiply(s3.text, s4.text), L"0.5");
        exact = reflex ? decimalAdd(sectorArea, triangle) : decimalSubtract(sectorArea, triangle);
        const double triangleValue = s3.value * s4.value * 0.5;
        floating = reflex ? sectorValue + triangleValue : sectorValue - triangleValue;
        break;
    }
    case kCircle: {
        const Printed s1 = len(planDistance(r.p1, r.p2));
        row.formula = format(L"%sx%sx3.14", {s1.text, s1.text});
        exact = decimalMultiply(decimalMultiply(s1.text, s1.text), kPi);
        floating = s1.value * s1.value * kPiValue;
        break;
    }
    case kTriangle: {
        ShapeLine height;
        if (!r.getTriangleHeightLine(height))
            return false;
        const Printed s1 = len(planDistance(r.p2, r.p3)), s2 = len(length(height));
        row.formula = format(L"%sx%sx0.5", {s1.text, s2.text});
        exact = decimalMultiply(decimalMultiply(s1.text, s2.text), L"0.5");
        floating = s1.value * s2.value * 0.5;
        break;
    }
    default:
        row.formula.Empty();
        row.areaText.Empty();
        row.floatingAreaText.Empty();
        return true;
    }

    const AreaLabelSettings& label = m_settings.label;
    if (AreaUnit{label.unitMode} == AreaUnit::Tsubo) {
        exact = mm2ToTsuboString(decimalMultiply(exact, L"1000000"));
        floating = mm2ToTsubo(floating * 1000 * 1000);
    }
    row.areaValue = floating;
    row.areaText = label.rounded(exact);
    row.floatingAreaText = roundAndFormat(floating, roundModeOf(label.roundFlag), -label.precision);
    return true;
}

bool CcmdArea::makeFloorAreaTable() const
{
    const AreaLabelSettings& label = m_settings.label;
    if (!requireTableStyleAndLayer(label))
        return false;
    AcDbObjectIdArray addIds, subtractIds;
    if (selectAreaFigures(kFloorAreaApp, addIds, subtractIds) != AreaSelectionResult::Selected)
        return true;

    std::vector<AreaTableRow> rows;
    int longestFormula = 0, longestFloatingArea = 0;
    const auto collect = [&](const AcDbObjectIdArray& ids, bool subtracted) {
        for (const AcDbObjectId id : ids) {
            AreaTagRecord tag{kFloorAreaApp};
            AreaTableRow row;
            if (!tryReadAreaTag(tag, id) || !readAreaShape(row.shape, id))
                continue;
            row.symbol = tag.value;
            row.symbolNumber = symbolNumber(tag.value);
            if (!buildAreaFormula(row))
                continue;
            // A deduction is written with its sign turned, whatever sign the area had.
            if (subtracted) {
                row.areaValue = -row.areaValue;
                row.floatingAreaText = decimalNegate(row.floatingAreaText);
                row.areaText = decimalNegate(row.areaText);
            }
            row.formula = kCellPadding + row.formula;
            longestFormula = std::max(longestFormula, row.formula.GetLength());
            longestFloatingArea = std::max(longestFloatingArea, row.floatingAreaText.GetLength());
            rows.push_back(row);
        }
    };
    collect(addIds, false);
    collect(subtractIds, true);
    if (rows.empty())
        return true;
    std::stable_sort(rows.begin(), rows.end(), compareAreaTableRows);

    TableSheet sheet(label, 3);
    sheet.setTitle(L"面積表");
    sheet.addRow({L"記号", L"計算式", L"面積"});
    DecimalString total = L"0.0";
    for (const AreaTableRow& row : rows) {
        const int at = sheet.addRow({row.symbol});
        sheet.setText(at, 1, row.formula, AcDb::kMiddleLeft);
        sheet.setNumber(at, 2, row.areaText);
        total = decimalAdd(total, row.areaText);
    }
    const int totalRow = sheet.addRow({L"合計"});
    sheet.setNumber(totalRow, 1, label.rounded(total));
    sheet.merge(totalRow, totalRow, 1, 2);
    sheet.fitColumnToTitle(0); // whatever the symbols' length
    sheet.setColumnWidth(1, std::max(3, longestFormula) + 2);
    sheet.setColumnWidth(2, std::max(2, longestFloatingArea) + 2);
    return sheet.place();
}
