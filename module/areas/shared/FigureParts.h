// Adding the parts of a measured figure: each in model space, by layer, then on its own layer if the drawing has it.
#pragma once

#include "wrap/database/CVykTextStyle.h"

#include <host/Entity.h>
#include <host/Geometry.h>
#include <host/ObjectId.h>

#include <memory>

// Null when the drawing refuses the entity; the id goes to `pMade` too.
AcDbObjectId appendOnLayer(std::unique_ptr<AcDbEntity> pEntity, const CString& layer,
                           AcDbObjectIdArray* pMade = nullptr);

// A text reading along the way from one point to the other, centred on it and a quarter of its height off it to the
// left; the id goes to `made` too. Null when the drawing refuses the text.
AcDbObjectId appendLengthLabel(const CString& text, const AcGePoint3d& from, const AcGePoint3d& to, double height,
                               const CString& style, const CString& layer, AcDbObjectIdArray& made);

// A symbol in a circle, its text centred on `centre` and made to fit; both go on `layer`, and to `pMade` too.
void appendCircledSymbol(const CString& symbol, const AcGePoint3d& centre, double textHeight, double radius,
                         const CString& style, const CString& layer, AcDbObjectIdArray* pMade = nullptr);
