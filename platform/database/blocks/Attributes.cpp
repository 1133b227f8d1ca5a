/*
 * Files, draws and copies the tagged texts of blocks: the definitions that a block holds and the
 * attributes that a reference carries. Both share the fields of TaggedText and one
 * describeTagged(), which serves reading and writing alike. setAttributeFromBlock() fills an
 * attribute from a definition, and has to come before the attribute joins a drawing.
 */
#include "database/GroupCodes.h"
#include "database/Primitives.h"

#include <host/BlockReference.h>

HOST_DEFINE_CLASS(AcDbAttributeDefinition, AcDbText, L"ATTDEF");
HOST_DEFINE_CLASS(AcDbAttribute, AcDbText, L"ATTRIB");

namespace host {

Acad::ErrorStatus TaggedText::setTag(const ACHAR* tag)
{
    return tag ? assign(tag_, tag) : Acad::eInvalidInput;
}

// A null prompt leaves out code 3: attributes pass null, definitions their own string.
void TaggedText::describeTagged(GroupFiler& filer, const ACHAR* subclass, std::wstring* prompt)
{
    describeText(filer);
    filer.subclass(subclass);
    // Code 280 is the record's version here, and the lock at the end.
    int version = 0;
    filer.field(280, version);
    if (prompt)
        filer.field(3, *prompt);
    filer.field(2, tag_);
    filer.field(70, flags_);
    filer.optional(73, fieldLength_);
    filer.optional(74, verticalMode_, AcDb::kTextBase);
    filer.field(280, isLocked_);
}

} // namespace host

Acad::ErrorStatus AcDbAttributeDefinition::setPrompt(const ACHAR* prompt)
{
    return assign(prompt_, prompt ? prompt : L"");
}

void AcDbAttributeDefinition::describe(host::GroupFiler& filer)
{
    describeTagged(filer, L"AcDbAttributeDefinition", &prompt_);
}

// Outside a block the tag stands in for the value. Inside one, only a constant and visible
// definition is drawn.
void AcDbAttributeDefinition::draw(host::Canvas& canvas) const
{
    if (!canvas.isInBlock())
        drawString(canvas, tag());
    else if (isConstant() && !isInvisible())
        AcDbText::draw(canvas);
}

Acad::ErrorStatus AcDbAttribute::setAttributeFromBlock(const AcDbAttributeDefinition* definition,
                                                       const AcGeMatrix3d& transform)
{
    if (!definition)
        return Acad::eNullEntityPointer;
    if (!objectId().isNull())
        return Acad::eAlreadyInDb;
    // Works on a clone, because the kept groups are dropped first and the definition must stay as
    // it is. Assigning as TaggedText takes the shared fields only, so the prompt stays behind.
    const std::unique_ptr<AcDbEntity> source = definition->cloneEntity();
    host::dropKeptGroups(*source);
    TaggedText::operator=(static_cast<const TaggedText&>(*source));
    return transformBy(transform);
}

void AcDbAttribute::describe(host::GroupFiler& filer)
{
    describeTagged(filer, L"AcDbAttribute", nullptr);
}

void AcDbAttribute::draw(host::Canvas& canvas) const
{
    if (!isInvisible())
        AcDbText::draw(canvas);
}
