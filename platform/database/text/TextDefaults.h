// What a text takes from its drawing when it has no style or height of its own.
#pragma once

#include <host/Object.h>

namespace host {

bool isTextStyle(AcDbObjectId id);
/// `height` if it is positive; else the style's fixed one, else the current one of the object's drawing.
double effectiveTextHeight(const AcDbObject& text, AcDbObjectId style, double height);
/// Fills in a null style and a missing height, for a text that has just been appended.
void completeText(const AcDbObject& text, AcDbObjectId& style, double& height);
/// 1 for what is no text style.
double widthFactorOf(AcDbObjectId style);

} // namespace host
