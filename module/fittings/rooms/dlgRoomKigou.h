// The dialog 部屋記号: the room's name from a name list, and on the page 設定 its heights, layer, style and frame.
#pragma once

#include "fittings/rooms/dlgChildStamp.h"
#include "settings/SettingsKeys.h"

// What the page 設定 keeps. The heights are texts, placed as they were typed.
struct RoomSymbolSettings {
    CString CreateLayer;
    CString TextStyle;
    double Size = 0; // the text height on paper
    CString FloorHeight;
    CString CeilingHeight;
    double Offset = 0; // the frame's margin on paper
    bool FrameFlag = true;

    SettingsKeys keys();
};

class dlgChildRoomKigouSet : public SettingsPage {
public:
    const RoomSymbolSettings& settings() const { return m_settings; }

    bool validateAndRead() override;
    void saveSettings() override { m_settings.keys().save(); }

private:
    void loadSettings() override;

    RoomSymbolSettings m_settings;
};

class dlgRoomKigou : public TabbedSettingsDialog {
public:
    dlgRoomKigou();

    CString getRoomName() const { return m_namePage.getStampName(); }
    const RoomSymbolSettings& settings() const { return m_settingsPage.settings(); }
    CString getFloorText() const { return settings().FloorHeight; }
    CString getCeilingText() const { return settings().CeilingHeight; }
    CString getCreateLayer() const { return settings().CreateLayer; }
    CString getTextStyle() const { return settings().TextStyle; }
    double getSize() const { return settings().Size; }
    double getFrameOffset() const { return settings().Offset; }
    bool getFrameFlag() const { return settings().FrameFlag; }

private:
    dlgChildStamp m_namePage;
    dlgChildRoomKigouSet m_settingsPage;
};
