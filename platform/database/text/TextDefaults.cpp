/*
 * Finds the style, height and width factor that a text goes by when its own are missing. An id
 * that is no text style is no error here: the search simply moves on to the next source.
 */
#include "database/text/TextDefaults.h"

#include "database/Access.h"

#include <host/Database.h>
#include <host/SymbolRecords.h>

namespace host {

bool isTextStyle(AcDbObjectId id)
{
    return peek<AcDbTextStyleTableRecord>(id) != nullptr;
}

double effectiveTextHeight(const AcDbObject& text, AcDbObjectId style, double height)
{
    constexpr double kHeightWithoutDrawing = 2.5;
    if (height > 0)
        return height;
    if (const auto* record = peek<AcDbTextStyleTableRecord>(style); record && record->textSize() > 0)
        return record->textSize();
    const AcDbDatabase* database = databaseOrWorking(text);
    // The constant serves when there is no drawing or its size is not positive.
    return database && database->textsize() > 0 ? database->textsize() : kHeightWithoutDrawing;
}

void completeText(const AcDbObject& text, AcDbObjectId& style, double& height)
{
    // The style comes first, as the height may be taken from it. The text must already be in a
    // database.
    if (style.isNull())
        style = text.database()->textstyle();
    height = effectiveTextHeight(text, style, height);
}

double widthFactorOf(AcDbObjectId style)
{
    const auto* record = peek<AcDbTextStyleTableRecord>(style);
    return record && record->xScale() > 0 ? record->xScale() : 1;
}

} // namespace host
