/*
 * Writes single-line texts, and reads both kinds of text and tables back as UTF-8. texts() picks
 * the ids that textOf can read, and textContents() keeps only their words, so all three agree on
 * what a text is.
 */
#include "support/Drawing.h"

#include "geometry/Angles.h"
#include "support/Reading.h"
#include "system/Encoding.h"

#include <host/Table.h>
#include <host/Texts.h>

namespace support {

AcDbObjectId add(const Text& text, const AnyText& layer)
{
    const std::wstring contents = host::fromUtf8(text.contents);
    const double angle = host::toRadians(text.angle);
    return add(std::make_unique<AcDbText>(text.place, contents.c_str(), AcDbObjectId(), text.height, angle), layer);
}

Text textOf(AcDbObjectId id)
{
    // The two kinds share no reader here, so multiline text is tried first and whatever is left
    // must be an AcDbText.
    if (const AcDbMText* text = host::peek<AcDbMText>(id))
        return {host::toUtf8(text->contents()), text->location(), text->textHeight(),
                host::toDegrees(text->rotation())};

    const AcDbText& text = existing<AcDbText>(id);
    // A text that is not left-aligned on its baseline is placed by its alignment point, and
    // position() follows from its width. Centred on 5,0 and 4 wide, it starts at 3,0 but is given
    // as 5,0.
    const bool isAligned = text.horizontalMode() != AcDb::kTextLeft || text.verticalMode() != AcDb::kTextBase;
    return {host::toUtf8(text.textString()), isAligned ? text.alignmentPoint() : text.position(), text.height(),
            host::toDegrees(text.rotation())};
}

std::vector<Text> texts(const AnyText& layer)
{
    std::vector<AcDbObjectId> ids = entities(layer);
    std::erase_if(ids, [](AcDbObjectId id) { return !host::peek<AcDbText>(id) && !host::peek<AcDbMText>(id); });
    return readEach(ids, textOf);
}

std::vector<std::string> textContents(const AnyText& layer)
{
    return readEach(texts(layer), [](const Text& text) { return text.contents; });
}

TableCells tableCells(AcDbObjectId id)
{
    const std::vector<AcDbObjectId> tables = entitiesOf(AcDbTable::desc());
    // A given id wins; a null one stands for the last table in the current space.
    const AcDbTable& table = existing<AcDbTable>(id.isNull() && !tables.empty() ? tables.back() : id);
    TableCells cells(table.numRows());
    for (int row = 0; row < table.numRows(); ++row) {
        for (int column = 0; column < table.numColumns(); ++column)
            cells[row].push_back(host::toUtf8(table.textString(row, column)));
    }
    return cells;
}

} // namespace support
