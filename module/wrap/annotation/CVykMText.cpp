#include "wrap/annotation/CVykMText.h"

VykResultCode CVykMText::create()
{
    auto pText = std::make_unique<AcDbMText>();
    pText->setContents(m_sContents);
    pText->setLocation(m_location);
    pText->setRotation(m_rotation);
    pText->setTextHeight(m_textHeight);
    pText->setAttachment(m_attachment);
    const VykResultCode result = toResult(pText->setTextStyle(idOf(m_style)));
    return failed(result) ? result : append(std::move(pText));
}

VykResultCode CVykMText::attach(AcDbObjectId id)
{
    return attachExactly<AcDbMText>(id, [this](const AcDbMText& text) {
        m_sContents = text.contents();
        m_location = text.location();
        m_rotation = text.rotation();
        m_textHeight = text.textHeight();
        m_attachment = text.attachment();
        m_style.attach(text.textStyle());
    });
}

VykResultCode CVykMText::setContents(const CString& sContents)
{
    return writeObject<AcDbMText>(id(),
                                  [&](AcDbMText& text) { return okIf(text.setContents(sContents) == Acad::eOk); });
}

VykResultCode CVykMText::setLocation(const AcGePoint3d& location)
{
    return writeObject<AcDbMText>(id(), [&](AcDbMText& text) { return text.setLocation(location); });
}

VykResultCode CVykMText::setTextHeight(double height)
{
    return writeObject<AcDbMText>(id(), [&](AcDbMText& text) { return text.setTextHeight(height); });
}

double CVykMText::getTextHeight() const
{
    const Opened<AcDbMText> pText(id());
    return pText ? pText->textHeight() : m_textHeight;
}

VykResultCode CVykMText::setAttachment(AcDbMText::AttachmentPoint attachment)
{
    const VykResultCode result =
        writeObject<AcDbMText>(id(), [&](AcDbMText& text) { return text.setAttachment(attachment); });
    if (succeeded(result))
        m_attachment = attachment;
    return result;
}
