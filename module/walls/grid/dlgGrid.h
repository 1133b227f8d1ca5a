// The dialog 通り芯: the spans, sides, symbols, dimensions and layers of a new grid.
#pragma once

#include "common/dialogs/SettingsDialog.h"
#include "settings/SettingsKeys.h"
#include "walls/grid/GridPlan.h"
#include "walls/grid/GridStartField.h"

// The section "Grid" as it is stored: texts as they were typed.
struct GridSettings {
    CString SpanX, SpanY, GridAngle;
    double GridExtend = 0, DimExtend = 0, MarkExtend = 0, MarkTextHeight = 0;
    bool MarkPosTop = false, MarkPosBottom = false, MarkPosLeft = false, MarkPosRight = false;
    bool DimPosTop = false, DimPosBottom = false, DimPosLeft = false, DimPosRight = false;
    int MarkTypeX = 0, MarkTypeY = 0;
    CString MarkDefaultX, MarkDefaultY;
    CString MarkTextStyle, DimStyleName;
    CString GridLayerName, MarkLayerName, DimLayerName;
    bool MarkCircleFlag = true;

    SettingsKeys keys();
};

class dlgGrid : public SettingsDialog {
public:
    dlgGrid();

    // After OK.
    const GridPlan& plan() const { return m_plan; }
    const GridSymbolStyle& symbolStyle() const { return m_symbols; }

    DECLARE_MESSAGE_MAP()

private:
    void loadSettings() override;
    bool validateAndRead() override;
    void saveSettings() override { m_settings.keys().save(); }

    // The field's number; false when its text is not wholly one, which still gives what it begins with.
    bool readEditDouble(int id, double& value) const;
    void drawPictures();
    bool readSpans();
    bool readSizes();
    bool readAngle();
    bool readStarts();
    void readChoices();

    GridSettings m_settings;
    GridStartField m_startX;
    GridStartField m_startY;
    GridPlan m_plan;
    GridSymbolStyle m_symbols;
};
