/*
 * Registers itself with the document's database and collects the ids that the notifications bring,
 * until its destructor ends the registration.
 */
#include "wrap/database/CVykDBReactor.h"

#include <host/Documents.h>

CVykDBReactor::CVykDBReactor(AcApDocument& document)
    : m_pDb(document.database()), m_currentSpaceId(m_pDb->currentSpaceId())
{
    m_pDb->addReactor(this);
}

CVykDBReactor::~CVykDBReactor()
{
    // The database keeps a plain pointer to the reactor, so it must be removed before the object
    // is gone.
    m_pDb->removeReactor(this);
}

void CVykDBReactor::objectAppended(const AcDbDatabase*, const AcDbObject* pObject)
{
    const AcDbEntity* pEntity = AcDbEntity::cast(pObject);
    if (pEntity && pEntity->ownerId() == m_currentSpaceId)
        m_appendedIds.append(pEntity->objectId());
}

void CVykDBReactor::objectErased(const AcDbDatabase*, const AcDbObject* pObject, bool)
{
    m_erasedIds.append(pObject->objectId());
}

void CVykDBReactor::objectModified(const AcDbDatabase*, const AcDbObject* pObject)
{
    m_modifiedIds.append(pObject->objectId());
}
