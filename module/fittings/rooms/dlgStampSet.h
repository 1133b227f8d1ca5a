// The dialog ｽﾀﾝﾌﾟ設定: the stamp's text from a name list, and on the page 設定 how it is placed.
//
// Its button 二点指示 closes the dialog with a request for an angle: the caller asks for two points, hands the angle
// over with setAngle() and shows the same dialog again, which opens on 設定 with every entry as it was.
#pragma once

#include "fittings/rooms/TextPlacementSettings.h"
#include "fittings/rooms/dlgChildStamp.h"

// The nine places of a text's anchor, in the order of the list 位置合わせ.
struct TextPositionCode {
    const wchar_t* text;
    int horizontalMode;
    int verticalMode;
};

class dlgChildStampSet : public SettingsPage {
public:
    const TextPlacementSettings& settings() const { return m_settings; }
    int getHorizontalMode() const { return m_horizontalMode; }
    int getVerticalMode() const { return m_verticalMode; }
    bool isReopenRequested() const { return m_reopenFlag; }
    void setKeptAngle(const CString& text) { m_kept.angle = text; }

    void stashControls();

    bool validateAndRead() override;
    void saveSettings() override;

    DECLARE_MESSAGE_MAP()

private:
    void loadSettings() override;
    void onAnglePick();
    void onAngleCheck();
    void onFrameCheck();
    void readTextPosition();

    TextPlacementSettings m_settings;
    int m_horizontalMode = 0;
    int m_verticalMode = 1;
    CString m_textPos;
    bool m_reopenFlag = false;
    TextPlacementFields::Kept m_kept;
    CString m_keptPosition;
};

class dlgStampSet : public TabbedSettingsDialog {
public:
    dlgStampSet();

    bool isAnglePickRequested() const { return m_setPage.isReopenRequested(); }
    void setAngle(double radians) { m_setPage.setKeptAngle(angleFieldText(radians)); }

    CString getStampText() const { return m_namePage.getStampName(); }
    int getHorizontalMode() const { return m_setPage.getHorizontalMode(); }
    int getVerticalMode() const { return m_setPage.getVerticalMode(); }

    CString getCreateLayer() const { return m_setPage.settings().CreateLayer; }
    CString getTextStyle() const { return m_setPage.settings().TextStyle; }
    double getTextHeight() const { return m_setPage.settings().TextHeight; }
    double getWidthFactor() const { return m_setPage.settings().TextWidth; }
    double getAngle() const; // in radians
    bool isAngleBelowTolerance() const;
    bool getFrameFlag() const { return m_setPage.settings().FrameFlag; }
    double getFrameOffset() const { return m_setPage.settings().FrameOffset; }

    DECLARE_MESSAGE_MAP()

protected:
    BOOL OnInitDialog() override;

private:
    void onAnglePickCommand();

    dlgChildStamp m_namePage;
    dlgChildStampSet m_setPage;
};
