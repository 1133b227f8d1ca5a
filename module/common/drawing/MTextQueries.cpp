/*
 * Opens a text by its id to read its frame, size or rotation.
 */
#include "common/drawing/MTextQueries.h"

#include "wrap/annotation/CVykMText.h"

bool getMTextFrameExtents(AcDbObjectId textId, AcDbExtents& frame)
{
    CVykMText text;
    AcDbExtents extents;
    if (failed(text.attach(textId)) || failed(text.getExtents(extents)) || extents.isEmpty())
        return false;
    // For a text height of 3 the margin is 0.5, so extents of 10 by 3 become a frame of 11 by 4.
    const double margin = text.getTextHeight() / 6;
    const AcGeVector3d widening(margin, margin, 0);
    frame.set(extents.minPoint() - widening, extents.maxPoint() + widening);
    return true;
}

bool getMTextSize(AcDbObjectId textId, std::vector<double>& size)
{
    size.clear();
    // Opened as a plain entity, so that another kind still succeeds and the cast alone decides
    // whether a size is filled in.
    return succeeded(readObject<AcDbEntity>(textId, [&](const AcDbEntity& entity) {
        if (const AcDbMText* pText = AcDbMText::cast(&entity))
            size = {pText->actualWidth(), pText->actualHeight()};
    }));
}

double getMTextRotation(AcDbObjectId textId)
{
    const Opened<AcDbMText> pText(textId);
    return pText ? pText->rotation() : 0;
}
