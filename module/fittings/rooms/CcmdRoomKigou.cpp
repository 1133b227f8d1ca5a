#include "fittings/rooms/CcmdRoomKigou.h"

#include "fittings/rooms/BlockCopies.h"
#include "setup/DrawingSetupRecord.h"
#include "wrap/annotation/CVykText.h"
#include "wrap/curves/CVykLine.h"
#include "wrap/curves/CVykPolyline.h"
#include "wrap/database/CVykTextStyle.h"

namespace {

constexpr const wchar_t* kBlockName = L"VORNROOMBLK";

AcGePoint3d at(double x, double y)
{
    return {x, y, 0};
}

} // namespace

bool CcmdRoomKigou::execute(int)
{
    dlgRoomKigou dialog;
    if (!dialog.confirm())
        return true;
    m_roomName = dialog.getRoomName();
    m_settings = dialog.settings();
    buildAndPlace();
    return true;
}

double CcmdRoomKigou::roomNameWidthFactor(const CString& name, bool withHeights)
{
    // The name's cell is twice as wide as a height's, so it steps down at twice the length.
    const int length = name.GetLength();
    if (!withHeights || length <= 6)
        return 1.0;
    return length <= 10 ? 0.75 : 0.5;
}

double CcmdRoomKigou::heightTextWidthFactor(const CString& text)
{
    const int length = text.GetLength();
    return length <= 4 ? 1.0 : length == 5 ? 0.75 : 0.5;
}

bool CcmdRoomKigou::buildAndPlace()
{
    CVykTextStyle style;
    if (failed(CVykTextStyle::getIdByName(m_settings.TextStyle, m_styleId)) || failed(style.attach(m_styleId)))
        return false;

    const double h = applyDrawingScale(m_settings.Size);
    const double o = applyDrawingScale(m_settings.Offset);
    const bool noHeights = m_settings.FloorHeight.IsEmpty() && m_settings.CeilingHeight.IsEmpty();
    m_ids.setLogicalLength(0);

    AcDbObjectId nameId;
    if (!m_roomName.IsEmpty())
        nameId = addText(m_roomName, at(0, h / 2 + o), roomNameWidthFactor(m_roomName, !noHeights));
    const double lowerRow = -(h / 2 + o);
    if (!m_settings.FloorHeight.IsEmpty())
        addText(m_settings.FloorHeight, at(-(2 * h + o), lowerRow), heightTextWidthFactor(m_settings.FloorHeight));
    if (!m_settings.CeilingHeight.IsEmpty())
        addText(m_settings.CeilingHeight, at(2 * h + o, lowerRow), heightTextWidthFactor(m_settings.CeilingHeight));
    if (m_settings.FrameFlag)
        drawFrame(nameId, h, o, noHeights);

    placeExplodedCopies(kBlockName, m_ids, AcGePoint3d::kOrigin, m_settings.CreateLayer);
    return true;
}

void CcmdRoomKigou::drawFrame(AcDbObjectId nameId, double h, double o, bool noHeights)
{
    if (noHeights) {
        const double height = h + 2 * o;
        double width = h * m_roomName.GetLength();
        if (AcGePoint3d maxPoint, minPoint; succeeded(CVykEntity(nameId).getExtentPoints(maxPoint, minPoint)))
            width = minPoint.distanceTo(maxPoint);
        width += 2 * o;
        addFrame({at(-width / 2, height), at(width / 2, height), at(width / 2, 0), at(-width / 2, 0)});
        return;
    }
    const double height = 2 * h + 4 * o;
    const double width = 8 * h + 4 * o;
    addFrame({at(-width / 2, height / 2), at(width / 2, height / 2), at(width / 2, -height / 2),
              at(-width / 2, -height / 2)});
    addLine(at(-width / 2, 0), at(width / 2, 0));
    addLine(at(0, 0), at(0, -height / 2));
}

AcDbObjectId CcmdRoomKigou::addText(const CString& text, const AcGePoint3d& position, double widthFactor)
{
    CVykText created;
    CVykTextStyle style;
    style.attach(m_styleId);
    created.setCachedStyle(style);
    created.setCachedText(text);
    created.setCachedPosition(position);
    created.setCachedHeight(applyDrawingScale(m_settings.Size));
    created.setCachedRotation(0);
    created.setCachedModes(AcDb::kTextCenter, AcDb::kTextVertMid);
    if (failed(created.create()))
        return {};
    created.setWidthFactor(widthFactor);
    m_ids.append(created.id());
    return created.id();
}

AcDbObjectId CcmdRoomKigou::addFrame(const AcGePoint3dArray& corners)
{
    CVykPolyline frame;
    frame.setVertices(corners);
    constexpr bool kOpen = false;
    if (failed(frame.createPolyline(kOpen)))
        return {};
    m_ids.append(frame.id());
    return frame.id();
}

AcDbObjectId CcmdRoomKigou::addLine(const AcGePoint3d& from, const AcGePoint3d& to)
{
    CVykLine line;
    line.setStartPoint(from);
    line.setEndPoint(to);
    const AcDbObjectId id = succeeded(line.create()) ? line.id() : AcDbObjectId();
    if (!id.isNull())
        m_ids.append(id);
    return id;
}
