// A block definition of the drawing that was the working one when the wrapper was made.
#pragma once

#include "wrap/VykResultCode.h"
#include "wrap/database/CVykDatabase.h"

#include <host/Geometry.h>
#include <host/ObjectId.h>
#include <host/ResultBuffer.h>
#include <host/Strings.h>

#include <functional>

class AcDbAttributeDefinition;
class AcDbDatabase;
class CVykSS;

class CVykBlockDef {
public:
    // Failed, keeping the former binding, when there is no such definition.
    VykResultCode attach(AcDbObjectId id);
    VykResultCode attachByName(const CString& sName);
    void clear();
    void getId(AcDbObjectId& id) const { id = m_id; }
    void getName(CString& sName) const { sName = m_sName; }

    /// Failed when there is no definition of that name.
    VykResultCode getIdByName(const CString& sName, AcDbObjectId& id) const;
    static VykResultCode getNameById(AcDbObjectId id, CString& sName);
    /// Appends every name in table order, those of the spaces and of anonymous blocks too.
    static VykResultCode getBlockNames(CStringArray& names, AcDbDatabase* pDb = nullptr);

    // These define a block from copies of the entities, and bind to it. The sources stay, and the copies keep their
    // coordinates. Failed when the name is taken.
    VykResultCode create(const CString& sName, const AcGePoint3d& basePoint, const AcDbObjectIdArray& ids);
    VykResultCode createFromSelection(const CString& sName, const AcGePoint3d& basePoint, const CVykSS& selection);
    /// Failed for an empty set too.
    VykResultCode createFromSelectionSet(const CString& sName, const AcGePoint3d& basePoint, const ads_name selection);
    /// The host chooses the name; getName() tells it.
    VykResultCode createAnonymous(const CVykSS& selection, const AcGePoint3d& basePoint);
    /// From the bound definition's entities, with the origin as base point.
    VykResultCode createCopy(const CString& sName);

    /// Defines or redefines the block from a drawing file, and binds to it.
    /// NotFound when the file cannot be read, Failed when it cannot be inserted.
    VykResultCode insertDrawing(const CString& sName, const CString& sPath);
    /// Erases the definition that has the bound name; Ok when there is none. The wrapper stays bound.
    VykResultCode erase();

    /// Appends, in the block's order.
    VykResultCode getEntityIds(AcDbObjectIdArray& ids) const;
    /// Copies the entities into another block or space, and appends the ids of the copies (not of their sub-entities).
    VykResultCode copyEntitiesTo(AcDbObjectId ownerId, AcDbObjectIdArray& copyIds) const;
    /// Adds tag → text for every constant attribute definition; references hold no attributes for those.
    void getConstantAttributeTexts(CMapStringToString& texts) const;
    /// In the block's order, constant ones included.
    VykResultCode forEachAttributeDefinition(const std::function<void(const AcDbAttributeDefinition&)>& visit) const;
    /// Widens `extents`, in the block's own coordinates. Failed for an empty block.
    VykResultCode getExtents(AcDbExtents& extents) const;
    VykResultCode getOrigin(AcGePoint3d& basePoint) const;

private:
    AcDbObjectId m_id;
    CString m_sName;
    CVykDatabase m_db;
};
