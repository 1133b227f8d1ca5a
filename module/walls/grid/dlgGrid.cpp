/*
 * Fills the grid dialog from the stored settings, keeps its preview pictures in step with the
 * check boxes, and on OK turns the fields into a plan and a symbol style. loadSettings shows what
 * m_settings holds; validateAndRead checks the fields, puts their values into m_plan and
 * m_symbols, and returns false at the first wrong one. Only when the checks have passed does
 * readChoices copy the values back to m_settings, which saveSettings then writes. The spans must
 * be read before the starts, because their count limits the start numbers.
 */
#include "walls/grid/dlgGrid.h"

#include "base/StringUtil.h"
#include "common/SpanList.h"
#include "common/dialogs/ComboBoxes.h"
#include "resources/grid/resource.h"
#include "walls/grid/GridLabels.h"
#include "wrap/annotation/CVykDimStyleDef.h"
#include "wrap/database/CVykTextStyle.h"

#include <host/Variables.h>

#include <climits>

namespace {

// One side's picture control, the two boxes that decide its bitmap, and a bitmap for each of the
// four combinations.
struct SidePicture {
    int pictureId;
    int markBox;
    int dimensionBox;
    UINT none, dimension, marks, both;
};

// The bitmaps stand in the order none, dimension, marks, both, as in the struct; a swap would
// compile and show the wrong picture.
constexpr SidePicture kSidePictures[] = {
    {IDC_GRID_PICTURE_TOP, IDC_GRID_MARK_TOP, IDC_GRID_DIM_TOP, IDB_GRID_TOP_NONE, IDB_GRID_TOP_DIM, IDB_GRID_TOP_MARK,
     IDB_GRID_TOP_BOTH},
    {IDC_GRID_PICTURE_BOTTOM, IDC_GRID_MARK_BOTTOM, IDC_GRID_DIM_BOTTOM, IDB_GRID_BOTTOM_NONE, IDB_GRID_BOTTOM_DIM,
     IDB_GRID_BOTTOM_MARK, IDB_GRID_BOTTOM_BOTH},
    {IDC_GRID_PICTURE_LEFT, IDC_GRID_MARK_LEFT, IDC_GRID_DIM_LEFT, IDB_GRID_LEFT_NONE, IDB_GRID_LEFT_DIM,
     IDB_GRID_LEFT_MARK, IDB_GRID_LEFT_BOTH},
    {IDC_GRID_PICTURE_RIGHT, IDC_GRID_MARK_RIGHT, IDC_GRID_DIM_RIGHT, IDB_GRID_RIGHT_NONE, IDB_GRID_RIGHT_DIM,
     IDB_GRID_RIGHT_MARK, IDB_GRID_RIGHT_BOTH},
};

// In the order of GridSide.
constexpr int kMarkBoxes[] = {IDC_GRID_MARK_TOP, IDC_GRID_MARK_BOTTOM, IDC_GRID_MARK_LEFT, IDC_GRID_MARK_RIGHT};
constexpr int kDimensionBoxes[] = {IDC_GRID_DIM_TOP, IDC_GRID_DIM_BOTTOM, IDC_GRID_DIM_LEFT, IDC_GRID_DIM_RIGHT};
// Symbol boxes first, then dimension boxes; loadSettings fills its array of flags in this same
// order.
constexpr int kSideBoxes[] = {IDC_GRID_MARK_TOP, IDC_GRID_MARK_BOTTOM, IDC_GRID_MARK_LEFT, IDC_GRID_MARK_RIGHT,
                              IDC_GRID_DIM_TOP,  IDC_GRID_DIM_BOTTOM,  IDC_GRID_DIM_LEFT,  IDC_GRID_DIM_RIGHT};

// The largest angle a grid may be turned by, in the dialog's degrees.
constexpr double kMaxAngle = 90;
// Lets 90.0005 through, while 90.01 is refused.
constexpr double kAngleMargin = 0.001;

// Turns a box's place in the array into a side, so the array must follow GridSide from kGridTop
// on: with the first and third boxes checked, the result is kGridTop and kGridTop + 2. With no box
// checked the list is empty.
template <std::size_t Count>
std::vector<int> checkedSides(const CDialog& dialog, const int (&boxes)[Count])
{
    std::vector<int> sides;
    for (std::size_t i = 0; i < Count; ++i) {
        if (dialog.IsDlgButtonChecked(boxes[i]))
            sides.push_back(static_cast<int>(i) + kGridTop);
    }
    return sides;
}

} // namespace

// One table serves both load and save. The entries are tied to the members, so load fills this
// object, which must outlive the returned keys. A changed name would no longer find the value
// stored under the old one.
SettingsKeys GridSettings::keys()
{
    return {DialogSettingsSection::Grid,
            {{L"SpanX", SpanX},
             {L"SpanY", SpanY},
             {L"GridExtend", GridExtend},
             {L"GridAngle", GridAngle},
             {L"DimExtend", DimExtend},
             {L"DimStyleName", DimStyleName},
             {L"MarkPosTop", MarkPosTop},
             {L"MarkPosBottom", MarkPosBottom},
             {L"MarkPosLeft", MarkPosLeft},
             {L"MarkPosRight", MarkPosRight},
             {L"DimPosTop", DimPosTop},
             {L"DimPosBottom", DimPosBottom},
             {L"DimPosLeft", DimPosLeft},
             {L"DimPosRight", DimPosRight},
             {L"MarkTypeX", MarkTypeX},
             {L"MarkDefaultX", MarkDefaultX},
             {L"MarkTypeY", MarkTypeY},
             {L"MarkDefaultY", MarkDefaultY},
             {L"MarkExtend", MarkExtend},
             {L"MarkTextHeight", MarkTextHeight},
             {L"MarkTextStyle", MarkTextStyle},
             {L"MarkCircleFlag", MarkCircleFlag},
             {L"GridLayerName", GridLayerName},
             {L"MarkLayerName", MarkLayerName},
             {L"DimLayerName", DimLayerName}}};
}

dlgGrid::dlgGrid()
    : SettingsDialog(IDD_GRID), m_startX(IDC_GRID_MARK_TYPE_X, IDC_GRID_MARK_START_X),
      m_startY(IDC_GRID_MARK_TYPE_Y, IDC_GRID_MARK_START_Y)
{}

BEGIN_MESSAGE_MAP(dlgGrid, SettingsDialog)
    ON_BN_CLICKED(kSideBoxes, &dlgGrid::drawPictures)
    ON_CBN_SELCHANGE(IDC_GRID_MARK_TYPE_X, [this] { m_startX.onStyleChanged(*this); })
    ON_CBN_SELCHANGE(IDC_GRID_MARK_TYPE_Y, [this] { m_startY.onStyleChanged(*this); })
    ON_EN_KILLFOCUS(IDC_GRID_MARK_START_X, [this] { m_startX.onStartLeft(*this); })
    ON_EN_KILLFOCUS(IDC_GRID_MARK_START_Y, [this] { m_startY.onStartLeft(*this); })
END_MESSAGE_MAP()

void dlgGrid::loadSettings()
{
    m_settings.keys().load();
    SetDlgItemText(IDC_GRID_SPAN_X, m_settings.SpanX);
    SetDlgItemText(IDC_GRID_SPAN_Y, m_settings.SpanY);
    showNumber(IDC_GRID_EXTEND, m_settings.GridExtend);
    // The angle is stored as text, so an empty one has to be given a value to show.
    SetDlgItemText(IDC_GRID_ANGLE, m_settings.GridAngle.IsEmpty() ? CString(L"0") : m_settings.GridAngle);
    showNumber(IDC_GRID_DIM_EXTEND, m_settings.DimExtend);
    showNumber(IDC_GRID_MARK_EXTEND, m_settings.MarkExtend);
    showNumber(IDC_GRID_MARK_HEIGHT, m_settings.MarkTextHeight);

    // In the order of kSideBoxes, since the loop pairs the two by index.
    const bool sides[] = {m_settings.MarkPosTop,   m_settings.MarkPosBottom, m_settings.MarkPosLeft,
                          m_settings.MarkPosRight, m_settings.DimPosTop,     m_settings.DimPosBottom,
                          m_settings.DimPosLeft,   m_settings.DimPosRight};
    for (std::size_t i = 0; i < std::size(kSideBoxes); ++i)
        CheckDlgButton(kSideBoxes[i], sides[i]);

    // Style and start go in together, because the start is a label in that style.
    m_startX.load(*this, m_settings.MarkTypeX, m_settings.MarkDefaultX);
    m_startY.load(*this, m_settings.MarkTypeY, m_settings.MarkDefaultY);

    showTextStyleChoice(comboBox(IDC_GRID_MARK_STYLE), m_settings.MarkTextStyle);
    showLayerChoice(comboBox(IDC_GRID_LAYER), m_settings.GridLayerName);
    showLayerChoice(comboBox(IDC_GRID_MARK_LAYER), m_settings.MarkLayerName);
    showLayerChoice(comboBox(IDC_GRID_DIM_LAYER), m_settings.DimLayerName);
    // The layers are set in the results now as well; readChoices replaces them with those selected
    // at OK.
    m_plan.gridLayer = m_settings.GridLayerName;
    m_symbols.layer = m_settings.MarkLayerName;
    m_plan.dimensionLayer = m_settings.DimLayerName;

    CStringArray dimensionStyles;
    CComboBox& dimensionStyle = comboBox(IDC_GRID_DIM_STYLE);
    if (succeeded(CVykDimStyleDef().getNames(dimensionStyles))) {
        for (const CString& name : dimensionStyles)
            dimensionStyle.AddString(name);
    }
    selectComboItemByText(dimensionStyle, m_settings.DimStyleName);

    CheckDlgButton(IDC_GRID_MARK_CIRCLE, m_settings.MarkCircleFlag);
    // The pictures are chosen from the boxes, which hold their stored state by now.
    drawPictures();
}

bool dlgGrid::readEditDouble(int id, double& value) const
{
    return succeeded(parseDouble(GetDlgItemText(id), value));
}

void dlgGrid::drawPictures()
{
    picture(IDC_GRID_PICTURE_CENTRE).SetBitmap(IDB_GRID_PLAN);
    for (const SidePicture& side : kSidePictures) {
        const bool marks = IsDlgButtonChecked(side.markBox);
        const bool dimension = IsDlgButtonChecked(side.dimensionBox);
        picture(side.pictureId)
            .SetBitmap(marks ? (dimension ? side.both : side.marks) : (dimension ? side.dimension : side.none));
    }
}

// On false m_settings is as it was, though m_plan and m_symbols may already hold some of the new
// values. Both are complete only after true.
bool dlgGrid::validateAndRead()
{
    if (!readSpans() || !readSizes())
        return false;
    // Any choice of sides is allowed, even none, so these need no check.
    m_plan.symbolSides = checkedSides(*this, kMarkBoxes);
    m_plan.dimensionSides = checkedSides(*this, kDimensionBoxes);
    if (!readStarts())
        return false;

    const InputChecker checker;
    const CWnd& marks = item(IDC_GRID_MARK_GROUP);
    if (!checker.checkEditGroupLabel(item(IDC_GRID_MARK_EXTEND), InputCheckKind::RequiredNonNegative, marks,
                                     L"通り芯からの距離") ||
        !checker.checkEditGroupLabel(item(IDC_GRID_MARK_HEIGHT), InputCheckKind::RequiredPositive, marks, L"文字高さ"))
        return false;
    // The checks above have refused bad text, so the result of the read is not looked at.
    readEditDouble(IDC_GRID_MARK_EXTEND, m_symbols.gap);
    readEditDouble(IDC_GRID_MARK_HEIGHT, m_symbols.textHeight);
    readChoices();
    return true;
}

bool dlgGrid::readSpans()
{
    const CWnd& group = item(IDC_GRID_LINES_GROUP);
    if (!parseSpanList(GetDlgItemText(IDC_GRID_SPAN_X), m_plan.spansX)) {
        InputChecker().reportInvalidGroupLabel(group, L"配置スパンX");
        return false;
    }
    if (!parseSpanList(GetDlgItemText(IDC_GRID_SPAN_Y), m_plan.spansY)) {
        InputChecker().reportInvalidGroupLabel(group, L"配置スパンY");
        return false;
    }
    return true;
}

// The overhang, the angle and the dimensions' offset, in the order in which the dialog shows them.
bool dlgGrid::readSizes()
{
    const InputChecker checker;
    if (!checker.checkEditGroupLabel(item(IDC_GRID_EXTEND), InputCheckKind::RequiredNonNegative,
                                     item(IDC_GRID_LINES_GROUP), L"飛び出し"))
        return false;
    readEditDouble(IDC_GRID_EXTEND, m_plan.overhang);
    if (!readAngle() || !checker.checkEditGroupLabel(item(IDC_GRID_DIM_EXTEND), InputCheckKind::RequiredNonNegative,
                                                     item(IDC_GRID_DIM_GROUP), L"配置位置"))
        return false;
    readEditDouble(IDC_GRID_DIM_EXTEND, m_plan.dimensionOffset);
    return true;
}

bool dlgGrid::readAngle()
{
    if (!InputChecker().checkEditGroupLabel(item(IDC_GRID_ANGLE), InputCheckKind::RequiredNonNegative,
                                            item(IDC_GRID_LINES_GROUP), L"配置角度"))
        return false;
    double angle = 0;
    readEditDouble(IDC_GRID_ANGLE, angle);
    // The check above asks only for a number that is not negative, so the upper limit is tested
    // here, on the number as typed.
    if (angle < -kAngleMargin || angle > kMaxAngle + kAngleMargin) {
        InputChecker().reportInvalid(L"配置角度");
        return false;
    }
    // acdbAngToF reads the text in the angular units in force and gives radians, so with decimal
    // degrees 30 becomes about 0.5236.
    acdbAngToF(GetDlgItemText(IDC_GRID_ANGLE), getAngularUnits(), &m_plan.rotation);
    return true;
}

// The lines are numbered on from the start, so the last of them must still have a number.
bool dlgGrid::readStarts()
{
    const auto numbersAll = [](int start, const AcGeDoubleArray& spans) {
        return static_cast<long long>(start) + spans.length() <= INT_MAX;
    };
    const CWnd& group = item(IDC_GRID_MARK_GROUP);
    // The start is tested only once read has succeeded, as the number means nothing otherwise.
    if (!m_startX.read(*this, m_symbols.labelStyleX, m_plan.startX) || !numbersAll(m_plan.startX, m_plan.spansX)) {
        InputChecker().reportInvalidGroupLabel(group, L"X方向開始番号/記号");
        return false;
    }
    if (!m_startY.read(*this, m_symbols.labelStyleY, m_plan.startY) || !numbersAll(m_plan.startY, m_plan.spansY)) {
        InputChecker().reportInvalidGroupLabel(group, L"Y方向開始番号/記号");
        return false;
    }
    return true;
}

// The lists and the circle, which cannot be wrong; and the texts as they are to be stored.
void dlgGrid::readChoices()
{
    const CString textStyle = selectedText(IDC_GRID_MARK_STYLE);
    CVykTextStyle::getIdByName(textStyle, m_symbols.textStyleId);
    m_plan.gridLayer = selectedText(IDC_GRID_LAYER);
    m_symbols.layer = selectedText(IDC_GRID_MARK_LAYER);
    m_plan.dimensionLayer = selectedText(IDC_GRID_DIM_LAYER);
    const CString dimensionStyle = selectedText(IDC_GRID_DIM_STYLE);
    CVykDimStyleDef().getIdByName(dimensionStyle, m_plan.dimensionStyleId);
    m_symbols.circled = IsDlgButtonChecked(IDC_GRID_MARK_CIRCLE);

    // Stores what was read above, with spans and angle as text, so that the dialog shows them
    // again the way they were typed and not as converted numbers.
    GridSettings& s = m_settings;
    s.SpanX = GetDlgItemText(IDC_GRID_SPAN_X);
    s.SpanY = GetDlgItemText(IDC_GRID_SPAN_Y);
    s.GridAngle = GetDlgItemText(IDC_GRID_ANGLE);
    s.GridExtend = m_plan.overhang;
    s.DimExtend = m_plan.dimensionOffset;
    s.MarkExtend = m_symbols.gap;
    s.MarkTextHeight = m_symbols.textHeight;
    const std::vector<int>& marks = m_plan.symbolSides;
    const std::vector<int>& dimensions = m_plan.dimensionSides;
    // The lists of sides become one flag for each side, the reverse of checkedSides: a side
    // missing from the list is stored as false.
    s.MarkPosTop = hasSide(marks, kGridTop), s.MarkPosBottom = hasSide(marks, kGridBottom);
    s.MarkPosLeft = hasSide(marks, kGridLeft), s.MarkPosRight = hasSide(marks, kGridRight);
    s.DimPosTop = hasSide(dimensions, kGridTop), s.DimPosBottom = hasSide(dimensions, kGridBottom);
    s.DimPosLeft = hasSide(dimensions, kGridLeft), s.DimPosRight = hasSide(dimensions, kGridRight);
    s.MarkTypeX = m_symbols.labelStyleX;
    s.MarkTypeY = m_symbols.labelStyleY;
    // The label itself is stored, not its number; load shows it beside the stored style, so the
    // two have to be saved together.
    s.MarkDefaultX = m_startX.startText(*this);
    s.MarkDefaultY = m_startY.startText(*this);
    s.MarkTextStyle = textStyle;
    s.DimStyleName = dimensionStyle;
    s.GridLayerName = m_plan.gridLayer;
    s.MarkLayerName = m_symbols.layer;
    s.DimLayerName = m_plan.dimensionLayer;
    s.MarkCircleFlag = m_symbols.circled;
}
