// The drawing's text styles, and fitting short texts into symbols.
#pragma once

#include <host/ObjectId.h>
#include <host/Strings.h>

class CVykText;

// Both append the styles that have a name, in table order.
bool getTextStyleNamesAndIds(CStringArray& names, AcDbObjectIdArray& ids);
bool getTextStyleNames(CStringArray& names);

// Narrows a text of more than two characters so that it stays inside its circle.
double widthFactorForLength(const CString& text);
bool setWidthFactorByLength(CVykText& text);

double scaledCharacterCount(const CString& text);
double heightToFitText(const CString& text, double width);
