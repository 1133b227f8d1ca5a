#include "areas/shared/FigureParts.h"

#include "common/geometry/Directions.h"
#include "wrap/annotation/CVykText.h"
#include "wrap/entities/CVykEntity.h"
#include "wrap/geometry/CVykGeo.h"

CVykTextStyle textStyleOrCurrent(const CString& name)
{
    CVykTextStyle style;
    style.attachByName(name);
    return style;
}

AcDbObjectId appendOnLayer(std::unique_ptr<AcDbEntity> pEntity, const CString& layer, AcDbObjectIdArray* pMade)
{
    CVykEntity entity;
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
