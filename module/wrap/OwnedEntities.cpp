#include "wrap/OwnedEntities.h"

#include "wrap/CVykUtil.h"

OwnedEntities::~OwnedEntities()
{
    CVykUtil::deleteEntities(m_entities);
}
