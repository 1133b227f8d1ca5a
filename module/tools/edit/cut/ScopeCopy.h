// The pieces of the scope copies, which place a window's contents at a scale: texts keep their height, and dimensions
// go on showing the lengths that they showed.
#pragma once

#include <host/Geometry.h>
#include <host/ObjectId.h>
#include <host/Strings.h>

// The two corners and, when asked, the scale; Enter at the scale keeps the stored one. False for Enter or ESC.
bool askWindowAndScale(AcGePoint3d& corner1, AcGePoint3d& corner2, bool askScale, double& scale);

// The entities that meet the window's rectangle, or whose middle lies inside it. False when no rectangle was drawn.
bool collectWindowCandidates(const AcDbObjectIdArray& visibleIds, const AcGePoint3d& corner1,
                             const AcGePoint3d& corner2, AcDbObjectIdArray& candidates);

// Makes the styles that the scaled copies of the candidates' texts and dimensions take. Nothing at a scale of 1.
void prepareScaledStyles(const AcDbObjectIdArray& candidates, double scale, bool scaled);

// Readies copies for being scaled: linetype scales grow with the scale; texts and dimensions take their scaled
// styles, and texts a height that the scaling brings back to what it was.
bool adjustCopySourceForScale(const AcDbObjectIdArray& ids, double scale, bool scaled);

// Appends the visible texts that cross the window's outline, each once.
bool collectTextsCrossingWindow(AcDbObjectIdArray& ids, const AcGePoint3d& corner1, const AcGePoint3d& corner2);

// The style's name followed by "_x" and the scale: "Standard_x2".
CString scaledStyleName(const CString& name, double scale);
