// VORNLNEXTEND, VORNLNJOINT and VORNLNBREAK edit lines; VORNLINEOFFSET draws construction lines at the distances of a
// span list.
#pragma once

#include "base/CZELCmd.h"

#include <host/Array.h>
#include <host/Geometry.h>
#include <host/ObjectId.h>
#include <host/Strings.h>

class CcmdLN : public CZELCmd {
public:
    enum Mode { Extend = 1, Join = 2, Break = 3, SpanOffset = 4 };

    // Reads the span list of the last run.
    CcmdLN();

    bool execute(int mode) override;
    // False when no line was picked.
    virtual bool offsetBySpans();

private:
    CString m_spans;
};

// The distances of a span list such as "900*3,450"; false, leaving `spans` alone, for a bad one.
bool parseLineSpans(const CString& text, AcGeDoubleArray& spans);

// The closest point of the infinite line through a and b, in X and Y.
AcGePoint3d projectOnLineThrough(const AcGePoint3d& point, const AcGePoint3d& a, const AcGePoint3d& b);

// The closest point of the infinite line through the LINE's ends; the origin when the id is no LINE.
AcGePoint3d projectOnLine(const AcGePoint3d& point, AcDbObjectId lineId);
