/*
 * Adds circles, texts and other entities to the drawing and notes their ids for the caller. Each
 * part is created first and given its layer afterwards, and a part that could not be created adds
 * no id. Text properties are collected by the setCached calls, which therefore all come before
 * create().
 */
#include "areas/shared/FigureParts.h"

#include "common/drawing/TextFitting.h"
#include "common/geometry/Directions.h"
#include "wrap/annotation/CVykText.h"
#include "wrap/entities/CVykEntity.h"
#include "wrap/geometry/CVykGeo.h"

#include <host/Curves.h>

AcDbObjectId appendOnLayer(std::unique_ptr<AcDbEntity> pEntity, const CString& layer, AcDbObjectIdArray* pMade)
{
    CVykEntity entity;
    // Ownership goes to the wrapper with this call, so pEntity must not be used afterwards.
    if (failed(entity.append(std::move(pEntity))))
        return {};
    entity.setLayer(layer);
    if (pMade)
        pMade->append(entity.id());
    return entity.id();
}

AcDbObjectId appendLengthLabel(const CString& text, const AcGePoint3d& from, const AcGePoint3d& to, double height,
                               const CString& style, const CString& layer, AcDbObjectIdArray& made)
{
    double angle = 0;
    const AcGeVector3d left = getPerpendicularDirection(from, to, &angle);
    CVykText label;
    label.setCachedText(text);
    // The text is anchored at the middle of its bottom edge, so the offset is the gap between line
    // and text: a height of 4 leaves 1. Swapping `from` and `to` puts the label on the other side.
    label.setCachedPosition(CVykGeo::midPoint(from, to, /*flat=*/false) + left * (height / 4));
    label.setCachedRotation(angle);
    label.setCachedHeight(height);
    label.setCachedModes(AcDb::kTextCenter, AcDb::kTextBottom);
    label.setCachedStyle(textStyleOrCurrent(style));
    if (failed(label.create()))
        return {};
    label.setLayer(layer);
    made.append(label.id());
    return label.id();
}

// The circle comes first and stays in the drawing, and in `pMade`, even when the text is refused.
void appendCircledSymbol(const CString& symbol, const AcGePoint3d& centre, double textHeight, double radius,
                         const CString& style, const CString& layer, AcDbObjectIdArray* pMade)
{
    appendOnLayer(std::make_unique<AcDbCircle>(centre, AcGeVector3d::kZAxis, radius), layer, pMade);
    CVykText text;
    text.setCachedText(symbol);
    text.setCachedPosition(centre);
    text.setCachedHeight(textHeight);
    text.setCachedRotation(0);
    // Anchored at its middle both ways, so that the text shares its centre with the circle.
    text.setCachedModes(AcDb::kTextCenter, AcDb::kTextVertMid);
    text.setCachedStyle(textStyleOrCurrent(style));
    if (failed(text.create()))
        return;
    text.setLayer(layer);
    // Works on the finished text, hence after create().
    setWidthFactorByLength(text);
    if (pMade)
        pMade->append(text.id());
}
