// The dialog 図面設定. OK writes the set-up into the drawing, creates its layers and places its frame.
#pragma once

#include "common/dialogs/SettingsDialog.h"
#include "setup/DrawingSetupRecord.h"
#include "setup/PaperSizes.h"

#include <set>

class dlgDrawSet : public SettingsDialog {
public:
    enum class OpenOn { LastUsed, ThisDrawing };

    explicit dlgDrawSet(OpenOn openOn);

    DECLARE_MESSAGE_MAP()

private:
    void loadSettings() override;
    bool validateAndRead() override;
    void saveSettings() override;
    void OnOK() override;

    bool fillLists();
    bool loadRecord();
    void applyDefaults();
    void showRecord();
    void showStoredNumber(int id, double value);
    void selectPaper(const CString& name);

    void setFrameType(FrameType type);
    void setLayoutMode(LayoutMode mode);
    void onLayerSetClicked();
    void onPaperPicked();
    void onScalePicked();
    void onSizeTyped(UINT id);
    void replaceText(int id, const CString& text);
    void chooseFrame();
    void chooseLayerSet();

    bool readSize(int id, const CString& label, void (DrawingSetupRecord::*store)(double));
    bool findFrame();
    bool findLayerSet();
    bool placeFrames() const;

    const OpenOn m_openOn;
    DrawingSetupRecord m_record;
    std::vector<PaperSizeEntry> m_papers;
    // The fields that still show a valid number of the record, which may have more decimals than they do.
    std::set<int> m_unedited;
};
