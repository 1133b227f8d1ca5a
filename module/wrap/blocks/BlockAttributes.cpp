// CVykBlock: reading and writing attributes by tag.
#include "wrap/blocks/CVykBlock.h"

#include "wrap/annotation/TextStyles.h"
#include "wrap/editor/DocumentLock.h"

#include <host/BlockReference.h>

#include <map>

namespace {

/// Runs `action(AcDbAttribute&)` on each attribute in order, up to the first failure.
template <class Action>
VykResultCode forEachAttribute(const AcDbBlockReference& reference, AcDb::OpenMode mode, Action action)
{
    for (const AcDbObjectId id : reference.attributeIds()) {
        if (const VykResultCode result = Opened<AcDbAttribute>(id, mode).apply(action); failed(result))
            return result;
    }
    return VykResultCode::Ok;
}

/// Runs `action(AcDbAttribute&)` on the first attribute with the tag, if there is one.
template <class Action>
VykResultCode withAttribute(AcDbObjectId referenceId, const CString& sTag, AcDb::OpenMode mode, Action action)
{
    return readObject<AcDbBlockReference>(referenceId, [&](const AcDbBlockReference& reference) {
        AcDbObjectId foundId;
        const VykResultCode result = forEachAttribute(reference, AcDb::kForRead, [&](const AcDbAttribute& attribute) {
            if (foundId.isNull() && sTag == attribute.tag())
                foundId = attribute.objectId();
        });
        return foundId.isNull() ? result : Opened<AcDbAttribute>(foundId, mode).apply(action);
    });
}

/// NotFound when neither an attribute nor a constant definition has the tag.
VykResultCode findText(AcDbObjectId referenceId, const CVykBlockDef& block, const CString& sTag, CString& sText)
{
    bool found = false;
    const VykResultCode result = withAttribute(referenceId, sTag, AcDb::kForRead, [&](const AcDbAttribute& attribute) {
        sText = attribute.textString();
        found = true;
    });
    if (found || failed(result))
        return result;
    CMapStringToString constants;
    block.getConstantAttributeTexts(constants);
    return constants.Lookup(sTag, sText) ? VykResultCode::Ok : VykResultCode::NotFound;
}

} // namespace

bool CVykBlock::hasAttribute(const CString& sTag) const
{
    CString sText;
    return succeeded(findText(id(), m_definition, sTag, sText));
}

VykResultCode CVykBlock::getAttributeText(const CString& sTag, CString& sText) const
{
    const VykResultCode result = findText(id(), m_definition, sTag, sText);
    return result == VykResultCode::NotFound ? VykResultCode::Ok : result;
}

VykResultCode CVykBlock::getAttributeTexts(CMapStringToString& texts) const
{
    const VykResultCode result = readObject<AcDbBlockReference>(id(), [&](const AcDbBlockReference& reference) {
        return forEachAttribute(reference, AcDb::kForRead, [&](const AcDbAttribute& attribute) {
            texts.SetAt(attribute.tag(), attribute.textString());
        });
    });
    if (succeeded(result))
        m_definition.getConstantAttributeTexts(texts);
    return result;
}

VykResultCode CVykBlock::setAttributeText(const CString& sTag, const CString& sText)
{
    const DocumentLock lock;
    return withAttribute(id(), sTag, AcDb::kForWrite,
                         [&](AcDbAttribute& attribute) { return attribute.setTextString(sText); });
}

VykResultCode CVykBlock::getAttributeTextStyle(const CString& sTag, CVykTextStyle& style) const
{
    return withAttribute(id(), sTag, AcDb::kForRead,
                         [&](const AcDbAttribute& attribute) { style.attach(attribute.textStyle()); });
}

VykResultCode CVykBlock::setAttributeTextStyle(const CString& sTag, const CVykTextStyle& style)
{
    const AcDbObjectId styleId = idOf(style);
    if (!styleId.isValid() || styleId.isErased())
        return VykResultCode::InvalidInput;
    const DocumentLock lock;
    return withAttribute(id(), sTag, AcDb::kForWrite,
                         [&](AcDbAttribute& attribute) { return attribute.setTextStyle(styleId); });
}

VykResultCode CVykBlock::repositionAttributes()
{
    std::map<CString, AcGePoint3d> places; // in the block's coordinates
    const VykResultCode result = m_definition.forEachAttributeDefinition(
        [&](const AcDbAttributeDefinition& definition) { places.emplace(definition.tag(), definition.position()); });
    if (failed(result))
        return result;
    return writeObject<AcDbBlockReference>(id(), [&](const AcDbBlockReference& reference) {
        return forEachAttribute(reference, AcDb::kForWrite, [&](AcDbAttribute& attribute) {
            const auto place = places.find(attribute.tag());
            if (place == places.end())
                return;
            const AcGeVector3d toAlignment = attribute.alignmentPoint() - attribute.position();
            attribute.setAlignmentPoint(reference.blockTransform() * place->second + toAlignment);
        });
    });
}
