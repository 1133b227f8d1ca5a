// Something that is drawn as plain entities: a wall or a column. The drawing knows nothing of it, and it owns nothing
// there; it only lists the ids while a command works on them.
#pragma once

#include "walls/model/Replacing.h"

#include <host/ObjectId.h>
#include <host/Strings.h>

class CclsObject {
public:
    virtual ~CclsObject() = default;

    const AcDbObjectIdArray& getMemberIds() const { return memberIds; }

    // Erases every member that can be erased. Only when all could is it true, and the object empty.
    virtual bool erase();
    void highlight(bool on) const;

    // These make new entities in model space the members. Without a layer of that name they are on the current one.

    // False, with nothing changed, for fewer than two points.
    bool createLines(const AcGePoint3dArray& points, bool closed, const CString& layer);
    // Of lines, arcs and circles. With none, a null or any other kind among them it is false and nothing is drawn.
    bool createFromCurves(LooseCurves curves, const CString& layer);

protected:
    AcDbObjectIdArray memberIds;

private:
    bool addMember(CurvePtr pCurve, const CString& layer);
};
