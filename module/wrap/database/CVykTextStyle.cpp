/*
 * Finds, copies, creates and edits text styles through short visits that open a record, use it and
 * close it. An object holds an id and a name, both set by attach() once the id has been found in
 * the text style table; the property methods reopen the record by that id on each call. The static
 * look-ups search the drawing that workingDatabase() gives, while create(), setCurrent() and the
 * listing of names go through m_db.
 */
#include "wrap/database/CVykTextStyle.h"

#include "wrap/database/Tables.h"

#include <host/SymbolRecords.h>

namespace {

using Style = AcDbTextStyleTableRecord;

// Bits of the record's flag word, so they combine: 2 | 4 = 6 is a style both backwards and upside
// down.
enum GenerationFlag { kBackwards = 2, kUpsideDown = 4 };

VykResultCode readFlag(AcDbObjectId id, GenerationFlag flag, bool& on)
{
    return readObject<Style>(id, [&](const Style& style) { on = (style.flagBits() & flag) != 0; });
}

// Reads the present bits and changes one, so the other flag survives. With flags 2, turning
// kUpsideDown on stores 2 | 4 = 6; turning kBackwards off then stores 6 & ~2 = 4.
VykResultCode writeFlag(AcDbObjectId id, GenerationFlag flag, bool on)
{
    return writeObject<Style>(
        id, [&](Style& style) { return style.setFlagBits(on ? style.flagBits() | flag : style.flagBits() & ~flag); });
}

// For the host's getters that give a status and a text.
template <class Getter>
VykResultCode readText(AcDbObjectId id, Getter getter, CString& text)
{
    return readObject<Style>(id, [&](const Style& style) {
        const ACHAR* pText = nullptr;
        // std::invoke lets the getter be a member function such as &Style::fileName or a free
        // function such as typefaceOf.
        const Acad::ErrorStatus status = std::invoke(getter, style, pText);
        // The text is copied while the record is still open; on a bad status the caller's string
        // keeps its value.
        if (status == Acad::eOk)
            text = pText;
        return status;
    });
}

// Gives font() the shape that readText() expects, one text output and a status. The other four
// values are fetched only because font() demands them.
Acad::ErrorStatus typefaceOf(const Style& style, const ACHAR*& typeface)
{
    bool bold = false;
    bool italic = false;
    int charset = 0;
    int pitchAndFamily = 0;
    return style.font(typeface, bold, italic, charset, pitchAndFamily);
}

} // namespace

// The module's static objects can be made before a drawing is open.
CVykTextStyle::CVykTextStyle()
{
    // Without a drawing the object stays unbound, with a null id and an empty name.
    if (m_db.get())
        attach(m_db->textstyle());
}

VykResultCode CVykTextStyle::getIdByName(const ACHAR* name, AcDbObjectId& id)
{
    return findRecord(workingDatabase()->textStyleTableId(), name, id);
}

VykResultCode CVykTextStyle::getNameById(AcDbObjectId id, CString& name)
{
    return findRecordName(workingDatabase()->textStyleTableId(), id, name);
}

VykResultCode CVykTextStyle::createCopy(const ACHAR* sourceName, const ACHAR* newName, AcDbObjectId& newId)
{
    AcDbObjectId sourceId;
    AcDbObjectId takenId;
    if (failed(getIdByName(sourceName, sourceId)) || succeeded(getIdByName(newName, takenId)))
        return VykResultCode::Failed;
    return readObject<Style>(sourceId, [&](const Style& source) {
        // The clone belongs to no drawing until addRecord() hands it to the table, so the pointer
        // owns it up to then.
        std::unique_ptr<Style> pCopy(Style::cast(source.clone()));
        return addRecord(workingDatabase()->textStyleTableId(), newName, std::move(pCopy), newId);
    });
}

VykResultCode CVykTextStyle::create(const ACHAR* name)
{
    AcDbObjectId id;
    if (succeeded(findRecord(m_db->textStyleTableId(), name, id)))
        return VykResultCode::Ok;
    const VykResultCode result = addRecord(m_db->textStyleTableId(), name, std::make_unique<Style>(), id);
    return failed(result) ? result : attach(id);
}

// getNameById() also checks that the id belongs to the text style table, so an id from another
// table is refused. m_id changes only after that succeeds, which keeps id and name a pair.
VykResultCode CVykTextStyle::attach(AcDbObjectId id)
{
    const VykResultCode result = getNameById(id, m_name);
    if (succeeded(result))
        m_id = id;
    return result;
}

VykResultCode CVykTextStyle::attachByName(const ACHAR* name)
{
    AcDbObjectId id;
    const VykResultCode result = getIdByName(name, id);
    return failed(result) ? result : attach(id);
}

// The constructor has already bound the current style and a failed attachByName() changes nothing,
// so its result can be ignored.
CVykTextStyle textStyleOrCurrent(const CString& name)
{
    CVykTextStyle style;
    style.attachByName(name);
    return style;
}

VykResultCode CVykTextStyle::getId(AcDbObjectId& id) const
{
    id = m_id;
    return VykResultCode::Ok;
}

// The name as attach() read it; a rename of the record since then does not show here.
VykResultCode CVykTextStyle::getName(CString& name) const
{
    name = m_name;
    return VykResultCode::Ok;
}

VykResultCode CVykTextStyle::setCurrent() const
{
    return toResult(m_db->setTextstyle(m_id));
}

VykResultCode CVykTextStyle::getDefaultId(AcDbObjectId& id) const
{
    id = m_db->textstyle();
    return VykResultCode::Ok;
}

VykResultCode CVykTextStyle::getCurrentName(CString& name) const
{
    return getNameById(m_db->textstyle(), name);
}

VykResultCode CVykTextStyle::getNames(CStringArray& names) const
{
    return appendRecordNames(m_db->textStyleTableId(), names);
}

VykResultCode CVykTextStyle::getFont(CString& typeface) const
{
    return readText(m_id, typefaceOf, typeface);
}

// Each call also writes zero for the character set and for the pitch and family.
VykResultCode CVykTextStyle::setFont(const ACHAR* typeface) const
{
    return writeObject<Style>(m_id, [&](Style& style) { return style.setFont(typeface, false, false, 0, 0); });
}

VykResultCode CVykTextStyle::getFileName(CString& fileName) const
{
    return readText(m_id, &Style::fileName, fileName);
}

VykResultCode CVykTextStyle::setFileName(const ACHAR* fileName) const
{
    return writeObject<Style>(m_id, [&](Style& style) { return style.setFileName(fileName); });
}

VykResultCode CVykTextStyle::getBigFontFileName(CString& fileName) const
{
    return readText(m_id, &Style::bigFontFileName, fileName);
}

VykResultCode CVykTextStyle::setBigFontFileName(const ACHAR* fileName) const
{
    return writeObject<Style>(m_id, [&](Style& style) { return style.setBigFontFileName(fileName); });
}

VykResultCode CVykTextStyle::getTextSize(double& height) const
{
    return readObject<Style>(m_id, [&](const Style& style) { height = style.textSize(); });
}

VykResultCode CVykTextStyle::setTextSize(double height) const
{
    return writeObject<Style>(m_id, [&](Style& style) { return style.setTextSize(height); });
}

VykResultCode CVykTextStyle::getXScale(double& widthFactor) const
{
    return readObject<Style>(m_id, [&](const Style& style) { widthFactor = style.xScale(); });
}

VykResultCode CVykTextStyle::setXScale(double widthFactor) const
{
    return writeObject<Style>(m_id, [&](Style& style) { return style.setXScale(widthFactor); });
}

VykResultCode CVykTextStyle::getObliquingAngle(double& radians) const
{
    return readObject<Style>(m_id, [&](const Style& style) { radians = style.obliquingAngle(); });
}

VykResultCode CVykTextStyle::setObliquingAngle(double radians) const
{
    return writeObject<Style>(m_id, [&](Style& style) { return style.setObliquingAngle(radians); });
}

VykResultCode CVykTextStyle::isBackwards(bool& on) const
{
    return readFlag(m_id, kBackwards, on);
}

VykResultCode CVykTextStyle::setBackwards(bool on) const
{
    return writeFlag(m_id, kBackwards, on);
}

VykResultCode CVykTextStyle::isUpsideDown(bool& on) const
{
    return readFlag(m_id, kUpsideDown, on);
}

VykResultCode CVykTextStyle::setUpsideDown(bool on) const
{
    return writeFlag(m_id, kUpsideDown, on);
}

// Vertical text is a property of its own on the record, so it does not go through readFlag() and
// GenerationFlag.
VykResultCode CVykTextStyle::isVertical(bool& on) const
{
    return readObject<Style>(m_id, [&](const Style& style) { on = style.isVertical(); });
}

VykResultCode CVykTextStyle::setVertical(bool on) const
{
    return writeObject<Style>(m_id, [&](Style& style) { return style.setIsVertical(on); });
}
