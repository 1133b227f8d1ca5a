#include "wrap/annotation/CVykDimension.h"

#include "wrap/annotation/CVykDimStyleDef.h"

#include <host/Dimensions.h>
#include <host/SimpleEntities.h>

VykResultCode CVykDimension::attachEntity(const CVykEntity& other)
{
    return readObject<AcDbDimension>(other.id(), [&](const AcDbDimension&) { return attach(other.id()); });
}

VykResultCode CVykDimension::setStyle(const CVykDimStyleDef& style)
{
    AcDbObjectId styleId;
    style.getId(styleId);
    return writeObject<AcDbEntity>(id(), [&](AcDbEntity& entity) {
        if (auto* pDimension = AcDbDimension::cast(&entity))
            return okIf(pDimension->setDimstyleData(styleId) == Acad::eOk);
        if (auto* pLeader = AcDbLeader::cast(&entity))
            pLeader->setDimensionStyle(styleId);
        return VykResultCode::Ok;
    });
}

VykResultCode CVykDimension::setStyleByName(const CString& sName)
{
    CVykDimStyleDef style;
    const VykResultCode result = style.attachByName(sName);
    return failed(result) ? result : setStyle(style);
}

VykResultCode CVykDimension::setStyleById(AcDbObjectId styleId)
{
    CVykDimStyleDef style;
    const VykResultCode result = style.attach(styleId);
    return failed(result) ? result : setStyle(style);
}

VykResultCode CVykDimension::setDimensionText(const CString& sText)
{
    return writeObject<AcDbDimension>(id(),
                                      [&](AcDbDimension& dimension) { return dimension.setDimensionText(sText); });
}

VykResultCode CVykDimension::setTextPosition(const AcGePoint3d& position)
{
    return writeObject<AcDbDimension>(id(),
                                      [&](AcDbDimension& dimension) { return dimension.setTextPosition(position); });
}

VykResultCode CVykDimension::getTextPosition(AcGePoint3d& position) const
{
    return readObject<AcDbDimension>(id(),
                                     [&](const AcDbDimension& dimension) { position = dimension.textPosition(); });
}

CString CVykDimension::getMeasurementText() const
{
    CString sText;
    double value = 0;
    if (const Opened<AcDbDimension> pDimension(id()); pDimension && pDimension->measurement(value) == Acad::eOk)
        sText.Format(L"%.f", value);
    return sText;
}

VykResultCode CVykDimension::setDimlfac(double factor)
{
    return writeObject<AcDbDimension>(id(), [&](AcDbDimension& dimension) { return dimension.setDimlfac(factor); });
}

VykResultCode CVykDimension::setDimtxt(double height)
{
    return writeObject<AcDbDimension>(id(), [&](AcDbDimension& dimension) { return dimension.setDimtxt(height); });
}

VykResultCode CVykDimension::setDimasz(double size)
{
    return writeObject<AcDbDimension>(id(), [&](AcDbDimension& dimension) { return dimension.setDimasz(size); });
}

VykResultCode CVykDimension::setDimexo(double offset)
{
    return writeObject<AcDbDimension>(id(), [&](AcDbDimension& dimension) { return dimension.setDimexo(offset); });
}

VykResultCode CVykDimension::setDimblk(const CString& sBlockName)
{
    return writeObject<AcDbDimension>(id(), [&](AcDbDimension& dimension) { return dimension.setDimblk(sBlockName); });
}

VykResultCode CVykDimension::setDimblk(AcDbObjectId blockId)
{
    return writeObject<AcDbDimension>(id(), [&](AcDbDimension& dimension) { return dimension.setDimblk(blockId); });
}

VykResultCode CVykDimension::setDimblk1(const CString& sBlockName)
{
    return writeObject<AcDbDimension>(id(), [&](AcDbDimension& dimension) { return dimension.setDimblk1(sBlockName); });
}

VykResultCode CVykDimension::setDimblk1(AcDbObjectId blockId)
{
    return writeObject<AcDbDimension>(id(), [&](AcDbDimension& dimension) { return dimension.setDimblk1(blockId); });
}

VykResultCode CVykDimension::setDimblk2(const CString& sBlockName)
{
    return writeObject<AcDbDimension>(id(), [&](AcDbDimension& dimension) { return dimension.setDimblk2(sBlockName); });
}

VykResultCode CVykDimension::setDimblk2(AcDbObjectId blockId)
{
    return writeObject<AcDbDimension>(id(), [&](AcDbDimension& dimension) { return dimension.setDimblk2(blockId); });
}

VykResultCode CVykDimension::setDimclrt(const AcCmColor& color)
{
    return writeObject<AcDbDimension>(id(), [&](AcDbDimension& dimension) { return dimension.setDimclrt(color); });
}

VykResultCode CVykDimension::setDimclrt(int colorIndex)
{
    AcCmColor color;
    const VykResultCode result = toResult(color.setColorIndex(colorIndex));
    return failed(result) ? result : setDimclrt(color);
}

VykResultCode CVykDimension::setDimtmove(int rule)
{
    return writeObject<AcDbDimension>(id(), [&](AcDbDimension& dimension) { return dimension.setDimtmove(rule); });
}

VykResultCode CVykDimension::getDimtmove(int& rule) const
{
    return readObject<AcDbDimension>(id(), [&](const AcDbDimension& dimension) { rule = dimension.dimtmove(); });
}
