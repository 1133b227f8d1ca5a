#include "common/drawing/TextFitting.h"

#include "wrap/annotation/CVykText.h"
#include "wrap/database/CVykTextStyle.h"

bool getTextStyleNamesAndIds(CStringArray& names, AcDbObjectIdArray& ids)
{
    CStringArray all;
    if (failed(CVykTextStyle().getNames(all)))
        return false;
    for (const CString& name : all) {
        AcDbObjectId id;
        if (!name.IsEmpty() && succeeded(CVykTextStyle::getIdByName(name, id))) {
            names.Add(name);
            ids.append(id);
        }
    }
    return true;
}

bool getTextStyleNames(CStringArray& names)
{
    AcDbObjectIdArray ids;
    return getTextStyleNamesAndIds(names, ids);
}

double widthFactorForLength(const CString& text)
{
    if (text.GetLength() <= 2)
        return 1.0;
    return text.GetLength() == 3 ? 0.7 : 0.5;
}

bool setWidthFactorByLength(CVykText& text)
{
    CString sText;
    text.getCachedText(sText);
    return succeeded(text.setWidthFactor(widthFactorForLength(sText)));
}

double scaledCharacterCount(const CString& text)
{
    return 1.5 * text.GetLength();
}

double heightToFitText(const CString& text, double width)
{
    return 2 * width / (text.GetLength() + 0.5);
}
