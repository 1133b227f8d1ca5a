/*
 * Places columns from the dialog's settings, either at points picked one after another or at the
 * crossings of grid lines inside a window, and repairs existing columns that the user encloses.
 * Both ways of placing end in placeColumn, which works out the centre from the point and draws a
 * circle or a rectangle. The settings are copied from the dialog at the start of a run, and
 * keywords typed between points change that copy, so they affect the columns that follow.
 */
#include "walls/column/CcmdHashira.h"

#include "common/input/FenceAndWindow.h"
#include "common/input/Placement.h"
#include "common/input/Selecting.h"
#include "walls/column/GridCrossings.h"
#include "walls/column/dlgHashira.h"
#include "walls/model/CclsColumn.h"
#include "wrap/editor/CVykUI.h"
#include "wrap/geometry/CVykGeo.h"

namespace {

enum class CreateType { AtGridCrossings = 0, AtPoints = 1 };

// The order matters, since the drag answers with a keyword's place in this array: with faces,
// answer 3 is key 1, the lower left. There is no 5 because the centre has no key.
CStringArray pointKeywords(bool byFace)
{
    CStringArray keywords{L"X", L"Y", L"E"};
    if (byFace) {
        for (const wchar_t* key : {L"1", L"2", L"3", L"4", L"6", L"7", L"8", L"9"})
            keywords.Add(key);
    }
    return keywords;
}

// A closed ring at height 0: the first corner is repeated as the fifth point.
AcGePoint3dArray windowOutline(const AcDbExtents& window)
{
    const AcGePoint3d low = window.minPoint();
    const AcGePoint3d high = window.maxPoint();
    return {{low.x, low.y, 0}, {low.x, high.y, 0}, {high.x, high.y, 0}, {high.x, low.y, 0}, {low.x, low.y, 0}};
}

} // namespace

bool CcmdHashira::execute(int mode)
{
    switch (mode) {
    case AddColumn: {
        dlgHashira dialog;
        if (!dialog.confirm())
            return true;
        m_settings = dialog.settings();
        switch (static_cast<CreateType>(dialog.getCreateType())) {
        case CreateType::AtGridCrossings:
            placeAtGridIntersections();
            break;
        case CreateType::AtPoints:
            placeAtPoints();
            break;
        }
        return true;
    }
    case RestoreColumn:
        restoreColumns();
        return false;
    }
    return false;
}

void CcmdHashira::placeAtPoints()
{
    const bool byFace = m_settings.YoriType == ColumnAlignment::Face;
    const CStringArray keywords = pointKeywords(byFace);
    const wchar_t* prompt = byFace ? L"配置位置を選択してください。[左下(1)/下(2)/右下(3)/左(4)/右(6)/左上(7)/上(8)/"
                                     L"右上(9)/寄りX設定(X)/寄りY設定(Y)/Enter=終了]:"
                                   : L"配置位置を選択してください。[寄りX設定(X) /寄りY設定(Y) /終了(Enter)]:";
    for (;;) {
        AcGePoint3d point;
        const int answer = getPointWithDrag(point, nullptr, prompt, /*allowEnter=*/true, &keywords);
        // Cancel, Enter and a point share one integer with the keyword places, so they are sorted
        // out before the answer is used as an index.
        if (answer == kDragCancelled || answer == kDragEnter)
            return;
        if (answer == kDragPoint) {
            placeColumn(point);
            continue;
        }
        if (answer < 0 || answer >= keywords.GetSize())
            continue;
        const CString& keyword = keywords[answer];
        // E has to be caught here, since handleKeyword does not know it and would report it as
        // invalid.
        if (keyword[0] == L'E')
            return;
        if (!handleKeyword(keyword))
            showMessage(L"\nそのようなオプション キーワードはありません。", /*inBox=*/false);
    }
}

bool CcmdHashira::handleKeyword(const CString& keyword)
{
    if (keyword.IsEmpty())
        return false;
    const wchar_t key = static_cast<wchar_t>(towupper(keyword[0]));
    if (key == L'X' || key == L'Y')
        return askOffset(keyword);
    // Digits are offered only when aligning by face, so the anchor changes only in that case. It
    // holds for the following points until another digit is typed.
    if (const std::optional<int> anchor = anchorOfKey(key)) {
        m_settings.YoriPos = *anchor;
        return true;
    }
    return false;
}

// For this run only: the settings file keeps its offsets.
bool CcmdHashira::askOffset(const CString& keyword)
{
    const wchar_t axis = static_cast<wchar_t>(towupper(keyword[0]));
    CString prompt = L"\n寄り";
    prompt += axis;
    prompt += L"入力:";
    double offset = 0;
    // An entry that is cancelled or fails leaves the old offset. The keyword still counts as
    // handled, so no message about an unknown keyword follows.
    if (CVykUI::getReal(prompt, offset) == VykUiResult::Normal)
        (axis == L'X' ? m_settings.YoriX : m_settings.YoriY) = offset;
    return true;
}

void CcmdHashira::placeAtGridIntersections()
{
    AcDbObjectIdArray gridIds;
    // The grid is looked for before the window is asked for, so the user does not pick corners in
    // vain when the layer has no lines or arcs.
    if (!selectAllLinesArcs(gridIds, m_settings.SearchLayer)) {
        showMessage(L"\n通芯画層に対象オブジェクトが存在しない為、配置できません。", /*inBox=*/true);
        return;
    }
    AcDbExtents window;
    if (getWindowCorners(window, L"\n範囲の一点目を指示して下さい", L"\n範囲の二点目を指示して下さい\n") !=
        VykUiResult::Normal)
        return;

    const AcGePoint3dArray outline = windowOutline(window);
    // Crossings are worked out from the whole grid and then filtered, so lines that reach beyond
    // the window still count. Only points reported as Outside are dropped.
    for (const AcGePoint3d& crossing : gridCrossings(gridIds)) {
        if (CVykGeo::pointInPolygon(crossing, outline) != CVykGeo::Containment::Outside)
            placeColumn(crossing);
    }
}

void CcmdHashira::placeColumn(const AcGePoint3d& point)
{
    const std::optional<AcGePoint3d> centre = columnCentre(point, m_settings);
    // Without a usable face anchor there is no centre, and nothing is drawn.
    if (!centre)
        return;
    CclsColumn column;
    if (m_settings.isRound()) {
        // SizeX is the diameter of a round column, and SizeY plays no part: 600 gives a radius of
        // 300.
        column.createRound(*centre, m_settings.SizeX / 2, m_settings.CreateLayer);
        return;
    }
    const double halfWidth = m_settings.SizeX / 2;
    const double halfDepth = m_settings.SizeY / 2;
    // Clockwise from the upper left: a 600 by 400 column centred on the origin starts at
    // (-300,200) and ends at (-300,-200).
    const AcGePoint3dArray corners{{centre->x - halfWidth, centre->y + halfDepth, 0},
                                   {centre->x + halfWidth, centre->y + halfDepth, 0},
                                   {centre->x + halfWidth, centre->y - halfDepth, 0},
                                   {centre->x - halfWidth, centre->y - halfDepth, 0}};
    column.createLines(corners, /*closed=*/true, m_settings.CreateLayer);
}

void CcmdHashira::restoreColumns()
{
    // Each round handles one column. A failure is only reported and the next selection follows;
    // the set is cleared so that curves already handled are not taken again.
    for (CVykSS picked; selectColumnCurves(L"\n修復する柱を囲んで下さい(Enter=選択終了/ESC=キャンセル)", picked) ==
                        VykUiResult::Normal;
         picked.clear()) {
        CclsColumn column;
        if (!column.setFromEntities(picked.ids()))
            showMessage(L"\n柱が特定できません。", /*inBox=*/false);
        else if (!column.repair())
            showMessage(L"\n柱が修復できません。", /*inBox=*/false);
    }
}
