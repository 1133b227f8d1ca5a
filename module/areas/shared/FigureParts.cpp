#include "areas/shared/FigureParts.h"

#include "wrap/entities/CVykEntity.h"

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
