#include "wrap/annotation/CVykText.h"

namespace {

AcDb::TextHorzMode horizontalModeOr(int mode, AcDb::TextHorzMode fallback)
{
    return mode >= AcDb::kTextLeft && mode <= AcDb::kTextFit ? static_cast<AcDb::TextHorzMode>(mode) : fallback;
}

AcDb::TextVertMode verticalModeOrBase(int mode)
{
    return mode >= AcDb::kTextBase && mode <= AcDb::kTextTop ? static_cast<AcDb::TextVertMode>(mode) : AcDb::kTextBase;
}

/// Runs `change(AcDbText&)` on the text, if there is one, and then stores the value. Only a bound entity that cannot be
/// written as a text keeps it from being stored.
template <class Value, class Change>
VykResultCode changeAndCache(AcDbObjectId id, Value& cached, Value value, Change change)
{
    const Opened<AcDbText> pText(id, AcDb::kForWrite);
    if (pText || id.isNull())
        cached = value;
    return id.isNull() ? VykResultCode::Ok : pText.apply(change);
}

} // namespace

void CVykText::setCachedModes(int horizontalMode, int verticalMode)
{
    m_horizontalMode = horizontalMode;
    m_verticalMode = verticalMode;
}

void CVykText::getCachedModes(int& horizontalMode, int& verticalMode) const
{
    horizontalMode = m_horizontalMode;
    verticalMode = m_verticalMode;
}

VykResultCode CVykText::create()
{
    auto pText = std::make_unique<AcDbText>(m_position, m_sText, idOf(m_style), m_height, m_rotation);
    pText->setVerticalMode(verticalModeOrBase(m_verticalMode));
    pText->setHorizontalMode(horizontalModeOr(m_horizontalMode, AcDb::kTextFit));
    pText->setAlignmentPoint(m_position);
    pText->setPosition(m_position);
    return append(std::move(pText));
}

VykResultCode CVykText::attach(AcDbObjectId id)
{
    return attachExactly<AcDbText>(id, [this](const AcDbText& text) {
        m_sText = text.textString();
        m_position = text.position();
        m_alignmentPoint = text.alignmentPoint();
        m_rotation = text.rotation();
        m_height = text.height();
        m_widthFactor = text.widthFactor();
        setCachedModes(text.horizontalMode(), text.verticalMode());
        m_style.attach(text.textStyle());
    });
}

VykResultCode CVykText::getTextExtents(double& width, double& height) const
{
    AcDbObjectId styleId = idOf(m_style);
    if (styleId.isNull())
        CVykTextStyle::getIdByName(L"Standard", styleId);
    AcGiTextStyle style;
    if (fromAcDbTextStyle(style, styleId) == Acad::eOk)
        style.loadStyleRec();
    style.setTextSize(m_height);
    style.setXScale(m_widthFactor);
    const AcGePoint2d size = style.extents(m_sText);
    width = size.x;
    height = size.y;
    return VykResultCode::Ok;
}

VykResultCode CVykText::copyText(AcDbObjectId& copyId) const
{
    const VykResultCode result = Opened<AcDbText>(id()).result();
    return failed(result) ? result : copy(copyId);
}

VykResultCode CVykText::setTextString(const CString& sText)
{
    return writeObject<AcDbText>(id(), [&](AcDbText& text) { return text.setTextString(sText); });
}

VykResultCode CVykText::setPosition(const AcGePoint3d& position)
{
    return writeObject<AcDbText>(id(), [&](AcDbText& text) { return text.setPosition(position); });
}

VykResultCode CVykText::setHeight(double height)
{
    return writeObject<AcDbText>(id(), [&](AcDbText& text) { return text.setHeight(height); });
}

VykResultCode CVykText::setTextStyle(const CVykTextStyle& style)
{
    return writeObject<AcDbText>(id(), [&](AcDbText& text) { return text.setTextStyle(idOf(style)); });
}

double CVykText::getWidthFactor() const
{
    const Opened<AcDbText> pText(id());
    return pText ? pText->widthFactor() : -1;
}

VykResultCode CVykText::setWidthFactor(double factor)
{
    if (isNull())
        return VykResultCode::Failed;
    return writeObject<AcDbText>(id(), [&](AcDbText& text) { return text.setWidthFactor(factor); });
}

VykResultCode CVykText::setRotation(double rotation)
{
    return changeAndCache(id(), m_rotation, rotation, [&](AcDbText& text) { return text.setRotation(rotation); });
}

VykResultCode CVykText::setModes(int horizontalMode, int verticalMode)
{
    const VykResultCode horizontal = setHorizontalMode(horizontalMode);
    const VykResultCode vertical = setVerticalMode(verticalMode);
    return failed(vertical) ? vertical : horizontal;
}

VykResultCode CVykText::setHorizontalMode(int horizontalMode)
{
    return changeAndCache(id(), m_horizontalMode, horizontalMode, [&](AcDbText& text) {
        return text.setHorizontalMode(horizontalModeOr(horizontalMode, AcDb::kTextLeft));
    });
}

VykResultCode CVykText::setVerticalMode(int verticalMode)
{
    return changeAndCache(id(), m_verticalMode, verticalMode,
                          [&](AcDbText& text) { return text.setVerticalMode(verticalModeOrBase(verticalMode)); });
}
