// How the text wrappers use a text style.
#pragma once

#include "wrap/database/CVykTextStyle.h"

/// Null when the style is unbound.
inline AcDbObjectId idOf(const CVykTextStyle& style)
{
    AcDbObjectId id;
    style.getId(id);
    return id;
}

/// Binds `style` to the working drawing's style that has the name of `model`.
inline VykResultCode attachByNameOf(CVykTextStyle& style, const CVykTextStyle& model)
{
    CString sName;
    model.getName(sName);
    return style.attachByName(sName);
}
