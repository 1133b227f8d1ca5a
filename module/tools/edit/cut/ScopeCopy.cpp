/*
 * Works in two phases that are joined only by style names. First collectWindowCandidates gathers
 * what a window touches, and prepareScaledStyles makes a copy of the text and dimension styles
 * found there, named after the source style and the scale. Later adjustCopySourceForScale looks
 * those names up, without making any, and gives the styles to the entities about to be scaled.
 * Both phases need the same scale, and the entities must still carry their source styles in the
 * second, or the names do not match.
 */
#include "tools/edit/cut/ScopeCopy.h"

#include "common/NumberText.h"
#include "tools/edit/cut/CutCopy.h"
#include "tools/edit/cut/WindowCut.h"
#include "wrap/CVykUtil.h"
#include "wrap/annotation/CVykDimStyleDef.h"
#include "wrap/annotation/CVykDimension.h"
#include "wrap/curves/CVykPolyline.h"
#include "wrap/database/CVykDatabase.h"
#include "wrap/database/CVykTextStyle.h"
#include "wrap/database/Tables.h"
#include "wrap/editor/CVykSS.h"
#include "wrap/editor/CVykUI.h"
#include "wrap/editor/HostSelection.h"
#include "wrap/editor/SysVarGuard.h"
#include "wrap/geometry/CVykGeo.h"

#include <host/Commands.h>
#include <host/DimensionStyle.h>
#include <host/Dimensions.h>
#include <host/EntityLists.h>
#include <host/Input.h>
#include <host/Selection.h>
#include <host/SymbolRecords.h>
#include <host/Texts.h>

namespace {

// Answers below this are asked for again, zero and negative ones included, since heights and
// length factors are divided by the scale.
constexpr double kNoScale = 1e-6;

// The class must match exactly, so an attribute, whose class derives from AcDbText, is not a text
// here.
bool isText(AcDbObjectId id)
{
    const AcRxClass* kind = CVykEntity(id).isA();
    return kind == AcDbText::desc() || kind == AcDbMText::desc();
}

AcDbObjectId textStyleOf(AcDbObjectId id)
{
    if (const Opened<AcDbText> pText(id); pText)
        return pText->textStyle();
    if (const Opened<AcDbMText> pText(id); pText)
        return pText->textStyle();
    return {};
}

// Taken from the dimension rather than from its style record, so a value overridden on the single
// dimension counts.
struct DimensionStyles {
    AcDbObjectId style;
    AcDbObjectId textStyle;
    double linearFactor = 1;
};

std::optional<DimensionStyles> stylesOfDimension(AcDbObjectId id)
{
    const Opened<AcDbDimension> pDimension(id);
    if (!pDimension)
        return std::nullopt;
    return DimensionStyles{pDimension->dimensionStyle(), pDimension->dimtxsty(), pDimension->dimlfac()};
}

CString textStyleName(AcDbObjectId styleId)
{
    CString name;
    CVykTextStyle::getNameById(styleId, name);
    return name;
}

CString dimensionStyleName(AcDbObjectId styleId)
{
    CString name;
    CVykDimStyleDef::getNameById(styleId, name);
    return name;
}

// The scaled copy of a text style, made unless it exists; null when it cannot be had.
AcDbObjectId scaledTextStyle(AcDbObjectId sourceId, double scale, bool create)
{
    const CString source = textStyleName(sourceId);
    if (source.IsEmpty())
        return {};
    const CString name = scaledStyleName(source, scale);
    AcDbObjectId id;
    if (succeeded(CVykTextStyle::getIdByName(name, id)) ||
        (create && succeeded(CVykTextStyle::createCopy(source, name, id))))
        return id;
    return {};
}

AcDbObjectId scaledDimensionStyle(const DimensionStyles& styles, double scale, bool create)
{
    const CString source = dimensionStyleName(styles.style);
    if (source.IsEmpty())
        return {};
    const CString name = scaledStyleName(source, scale);
    CVykDimStyleDef style;
    AcDbObjectId id;
    // An existing copy is used as it stands; the length factor is set only when the copy is made.
    // For a source factor of 1 at scale 2 it is 0.5: a length of 100 is drawn 200 long and still
    // reads 100.
    if (succeeded(style.getIdByName(name, id)))
        return id;
    // The copy's own factor undoes the scaling, on top of whatever factor the source showed its lengths with.
    if (create && succeeded(style.createCopy(styles.style, name, id, true, styles.linearFactor / scale)))
        return id;
    return {};
}

void giveTextScaledStyle(AcDbObjectId id, double scale)
{
    const AcDbObjectId styleId = scaledTextStyle(textStyleOf(id), scale, false);
    if (styleId.isNull())
        return;
    bool styled = true;
    if (const Opened<AcDbText> pText(id, AcDb::kForWrite); pText) {
        styled = pText->setTextStyle(styleId) == Acad::eOk;
        // A text 5 high at scale 2 is set to 2.5 here, and the scaling by 2 makes it 5 again.
        pText->setHeight(pText->height() / scale);
    } else if (const Opened<AcDbMText> pMText(id, AcDb::kForWrite); pMText) {
        styled = pMText->setTextStyle(styleId) == Acad::eOk;
        pMText->setTextHeight(pMText->textHeight() / scale);
    }
    if (!styled)
        acutPrintf(L"\nMTEXT 文字スタイル設定エラー");
}

void giveDimensionScaledStyle(AcDbObjectId id, double scale)
{
    const std::optional<DimensionStyles> styles = stylesOfDimension(id);
    if (!styles)
        return;
    const AcDbObjectId styleId = scaledDimensionStyle(*styles, scale, false);
    const AcDbObjectId textStyleId = scaledTextStyle(styles->textStyle, scale, false);
    // A dimension that has a text style but finds no scaled copy of it keeps its old dimension
    // style as well. One that reports no text style goes on.
    if (styleId.isNull() || (textStyleId.isNull() && !styles->textStyle.isNull()))
        return;
    if (const Opened<AcDbDimStyleTableRecord> pStyle(styleId, AcDb::kForWrite); pStyle && !textStyleId.isNull())
        pStyle->setDimtxsty(textStyleId);
    CVykDimension dimension;
    if (succeeded(dimension.attachEntity(CVykEntity(id)))) {
        dimension.setStyleById(styleId);
        writeObject<AcDbDimension>(id, [&](AcDbDimension& entity) { return entity.setDimensionStyle(styleId); });
    }
}

// Enter counts as success and leaves `scale` as it came in; ESC or a failure is handed on, also
// without touching it.
VykUiResult askScale(double& scale)
{
    CString prompt;
    prompt.Format(L"%s <%s>", L"\n配置倍率を入力してください。：", formatNumberTrimmed(scale).GetString());
    for (;;) {
        double answer = 0;
        const VykUiResult result = CVykUI::getReal(prompt, answer);
        if (result == VykUiResult::None)
            return VykUiResult::Normal;
        if (result != VykUiResult::Normal)
            return result;
        if (answer >= kNoScale) {
            scale = answer;
            return VykUiResult::Normal;
        }
    }
}

// A text crosses the outline when its box overlaps the window without lying within it.
bool crossesOutline(AcDbObjectId id, const AcDbExtents& window)
{
    // The comparisons include equality: a box that touches the window from outside crosses, and so
    // does one that surrounds the whole window. An entity without extents does not.
    AcGePoint3d max, min;
    if (failed(CVykEntity(id).getExtentPoints(max, min)))
        return false;
    const AcGePoint3d low = window.minPoint(), high = window.maxPoint();
    const bool overlaps = min.x <= high.x && max.x >= low.x && min.y <= high.y && max.y >= low.y;
    const bool within = min.x >= low.x && max.x <= high.x && min.y >= low.y && max.y <= high.y;
    return overlaps && !within;
}

} // namespace

CString scaledStyleName(const CString& name, double scale)
{
    CString scaled;
    scaled.Format(L"%s_x%s", name.GetString(), formatNumberTrimmed(scale).GetString());
    return scaled;
}

bool askWindowAndScale(AcGePoint3d& corner1, AcGePoint3d& corner2, bool askScale, double& scale)
{
    if (!askCutWindow(corner1, corner2))
        return false;
    // The parameter hides the function of the same name, hence the `::`. When it is false, `scale`
    // stays untouched.
    return !askScale || ::askScale(scale) == VykUiResult::Normal;
}

bool collectWindowCandidates(const AcDbObjectIdArray& visibleIds, const AcGePoint3d& corner1,
                             const AcGePoint3d& corner2, AcDbObjectIdArray& candidates)
{
    {
        const QuietCommands quiet;
        if (acedCommand(RTSTR, L"_.RECTANG", RTPOINT, corner1, RTPOINT, corner2, RTNONE) != RTNORM)
            return false;
    }
    // Relies on the rectangle being the newest entity, so nothing may be added to the drawing
    // between the command and this line.
    CVykEntity rectangle;
    if (failed(rectangle.attachLast()))
        return false;
    const Opened<AcDbPolyline> pRectangle(rectangle.id(), AcDb::kForWrite);
    if (!pRectangle) {
        return false;
    }
    pRectangle->setClosed(true);
    for (const AcDbObjectId id : visibleIds) {
        const CVykEntity entity(id);
        AcGePoint3dArray crossings;
        AcGePoint3d max, min;
        // The box test reaches furthest: for a window from (0,0) to (10,10), a line from (-5,5) to
        // (5,20) passes the corner without touching, yet its box overlaps the window, so it
        // becomes a candidate.
        if ((succeeded(entity.intersectWithEntity(pRectangle.get(), crossings, AcDb::kOnBothOperands)) &&
             !crossings.isEmpty()) ||
            (succeeded(entity.getExtentPoints(max, min)) &&
             CVykGeo::isPointInside(pRectangle.get(), min + (max - min) * 0.5)) ||
            crossesOutline(id, windowOf(corner1, corner2)))
            candidates.append(id);
    }
    pRectangle->erase();
    return true;
}

void prepareScaledStyles(const AcDbObjectIdArray& candidates, double scale, bool scaled)
{
    if (!scaled)
        return;
    // Candidates may share a style: the second one finds the name already there. A copy that
    // cannot be made is not reported here.
    for (const AcDbObjectId id : candidates) {
        if (isText(id)) {
            scaledTextStyle(textStyleOf(id), scale, true);
        } else if (const std::optional<DimensionStyles> styles = stylesOfDimension(id)) {
            scaledDimensionStyle(*styles, scale, true);
            scaledTextStyle(styles->textStyle, scale, true);
        }
    }
}

bool adjustCopySourceForScale(const AcDbObjectIdArray& ids, double scale, bool scaled)
{
    // The linetype factor applies even when `scaled` is false, so a caller passing false must give
    // a scale of 1 to keep the linetypes as they are.
    scaleLinetypes(ids, scale);
    if (!scaled)
        return true;
    for (const AcDbObjectId id : ids) {
        if (isText(id))
            giveTextScaledStyle(id, scale);
        else if (Opened<AcDbDimension>(id))
            giveDimensionScaledStyle(id, scale);
    }
    return true;
}

bool collectTextsCrossingWindow(AcDbObjectIdArray& ids, const AcGePoint3d& corner1, const AcGePoint3d& corner2)
{
    const EditableEntities visible;
    AcDbObjectIdArray all;
    appendEntityIds(modelSpaceId(), all);
    for (const AcDbObjectId id : visible.filtered(all)) {
        if (!isText(id))
            continue;
        if (crossesOutline(id, windowOf(corner1, corner2)) && !ids.contains(id))
            ids.append(id);
    }
    return true;
}
