// VORNADDHEYAKIGO places room symbols (部屋記号): the room's name, with its floor and ceiling heights below it if
// given, in a frame if asked. Each copy is left as loose texts, lines and a polyline.
#pragma once

#include "base/CZELCmd.h"
#include "fittings/rooms/dlgRoomKigou.h"

#include <host/Geometry.h>
#include <host/ObjectId.h>

class CcmdRoomKigou : public CZELCmd {
public:
    bool execute(int mode) override;

    // Builds the symbol round the origin and lets the user place copies of it. False, with nothing built, when the
    // text style is missing.
    bool buildAndPlace();

    // The width factor of the room's name and of a height text, by their number of characters.
    static double roomNameWidthFactor(const CString& name, bool withHeights);
    static double heightTextWidthFactor(const CString& text);

private:
    AcDbObjectId addText(const CString& text, const AcGePoint3d& position, double widthFactor);
    AcDbObjectId addFrame(const AcGePoint3dArray& corners);
    AcDbObjectId addLine(const AcGePoint3d& from, const AcGePoint3d& to);
    void drawFrame(AcDbObjectId nameId, double h, double o, bool noHeights);

    CString m_roomName;
    RoomSymbolSettings m_settings;
    AcDbObjectIdArray m_ids;
    AcDbObjectId m_styleId;
};
