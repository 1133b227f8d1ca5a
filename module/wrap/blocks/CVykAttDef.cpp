#include "wrap/blocks/CVykAttDef.h"

#include <host/BlockReference.h>

VykResultCode CVykAttDef::attach(AcDbObjectId id)
{
    return Opened<AcDbAttributeDefinition>(id) ? CVykEntity::attach(id) : VykResultCode::Failed;
}

CString CVykAttDef::getTag() const
{
    const Opened<AcDbAttributeDefinition> pDefinition(id());
    return pDefinition ? CString(pDefinition->tag()) : CString();
}

AcGePoint3d CVykAttDef::getPosition() const
{
    const Opened<AcDbAttributeDefinition> pDefinition(id());
    return pDefinition ? pDefinition->position() : AcGePoint3d::kOrigin;
}
