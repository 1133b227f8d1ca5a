// The named and anonymous groups of a drawing.
#pragma once

#include "wrap/VykResultCode.h"

#include <host/ObjectId.h>
#include <host/Strings.h>

class AcCmColor;
class AcDbDatabase;
class CVykEntity;
class CVykSS;

// A null database is the working one.
class CVykGroup {
public:
    static constexpr VykResultCode kNoSuchGroup = VykResultCode::InvalidInput;
    static constexpr VykResultCode kNotAGroup = VykResultCode::NullObjectPointer;

    // A null name makes an anonymous group. The name of a group that exists extends that group.
    static VykResultCode create(const ACHAR* name, const AcDbObjectIdArray& ids, AcDbDatabase* pDb = nullptr);
    static VykResultCode createAndGetId(const ACHAR* name, const AcDbObjectIdArray& ids, AcDbObjectId& groupId,
                                        AcDbDatabase* pDb = nullptr);
    static VykResultCode createFromSelection(const ACHAR* name, const CVykSS& set, AcDbDatabase* pDb = nullptr);

    // These replace the contents of `names`. `part` is looked for with regard to case; anonymous groups count.
    static VykResultCode getNames(CStringArray& names, const ACHAR* part = nullptr, AcDbDatabase* pDb = nullptr);
    static VykResultCode getGroupsContainingId(AcDbObjectId id, CStringArray& names, AcDbDatabase* pDb = nullptr);
    static VykResultCode getGroupsContaining(const CVykEntity& entity, CStringArray& names,
                                             AcDbDatabase* pDb = nullptr);

    static bool hasEntityId(const ACHAR* name, AcDbObjectId id, AcDbDatabase* pDb = nullptr);
    static bool hasEntity(const ACHAR* name, const CVykEntity& entity, AcDbDatabase* pDb = nullptr);

    // ---- A missing name gives kNoSuchGroup

    static VykResultCode removeGroup(const ACHAR* name, AcDbDatabase* pDb = nullptr); // the entities stay
    static VykResultCode rename(const ACHAR* oldName, const ACHAR* newName, AcDbDatabase* pDb = nullptr);
    // Ok once the group is found, whether the membership changed or not.
    static VykResultCode appendEntityId(const ACHAR* name, AcDbObjectId id, AcDbDatabase* pDb = nullptr);
    static VykResultCode appendEntity(const ACHAR* name, const CVykEntity& entity, AcDbDatabase* pDb = nullptr);
    static VykResultCode removeEntityId(const ACHAR* name, AcDbObjectId id, AcDbDatabase* pDb = nullptr);
    static VykResultCode removeEntity(const ACHAR* name, const CVykEntity& entity, AcDbDatabase* pDb = nullptr);
    static VykResultCode clear(const ACHAR* name, AcDbDatabase* pDb = nullptr);
    static VykResultCode getEntityIds(const ACHAR* name, AcDbObjectIdArray& ids, AcDbDatabase* pDb = nullptr);
    static VykResultCode getEntities(const ACHAR* name, CVykSS& set, AcDbDatabase* pDb = nullptr);
    static VykResultCode setDescription(const ACHAR* name, const ACHAR* text, AcDbDatabase* pDb = nullptr);
    static VykResultCode getDescription(const ACHAR* name, CString& text, AcDbDatabase* pDb = nullptr);

    // ---- A missing name gives KeyNotFound

    static VykResultCode getIdByName(const ACHAR* name, AcDbObjectId& groupId, AcDbDatabase* pDb = nullptr);
    static VykResultCode getNameById(AcDbObjectId groupId, CString& name, AcDbDatabase* pDb = nullptr);
    static VykResultCode setHighlight(const ACHAR* name, bool on, AcDbDatabase* pDb = nullptr);
    static VykResultCode setColor(const ACHAR* name, const AcCmColor& color, AcDbDatabase* pDb = nullptr);
    static VykResultCode setColorIndex(const ACHAR* name, int colorIndex, AcDbDatabase* pDb = nullptr);
    static VykResultCode setSelectable(const ACHAR* name, bool selectable, AcDbDatabase* pDb = nullptr);
};
