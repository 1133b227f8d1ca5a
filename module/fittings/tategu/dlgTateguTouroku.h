// Keeping the fitting list by hand: a page that browses the registered fittings of a kind, and the dialog that
// registers or edits one. No command opens them yet.
#pragma once

#include "fittings/tategu/FittingList.h"

#include <host/TabDialogs.h>

class dlgTateguTouroku : public CDialog {
public:
    enum Mode { Register = 1, Edit = 2 };

    explicit dlgTateguTouroku(CWnd* parent = nullptr);

    void setName(const CString& name) { m_name = name; }
    void setType(FittingKind kind) { m_kind = kind; }
    void setWidth(double width) { m_width = width; }
    void setParentWidth(double width) { m_parentWidth = width; }
    void setPictureSet(int pictureSet) { m_pictureSet = pictureSet; }
    void setMode(Mode mode) { m_mode = mode; }
    const CString& getName() const { return m_name; }
    FittingKind getType() const { return m_kind; }

    DECLARE_MESSAGE_MAP()

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void onKindClicked(UINT id);
    void updateKindButtons();
    bool checkEntries();

    CString m_name;
    FittingKind m_kind = FittingKind::SingleSwing;
    double m_width = 0;
    double m_parentWidth = 0;
    Mode m_mode = Register;
    int m_pictureSet = 0;
};

class dlgChildTateguTouroku : public CAdUiTabChildDialog {
public:
    DECLARE_MESSAGE_MAP()

    void saveSettings() const;
    void loadSettings();
    // False for the placeholder or a name that is no longer registered.
    bool checkSelectedName();
    void setPictureSet(int pictureSet) { m_pictureSet = pictureSet; }

protected:
    BOOL OnInitDialog() override;

private:
    void onKindClicked(UINT id);
    void updateKindButtons();
    void fillNames();
    void onNameSelChange();
    void onEdit();
    void onDelete();
    void becomePlaceholder();

    CString m_name;
    FittingKind m_kind = FittingKind::SingleSwing;
    double m_width = 0;
    double m_parentWidth = 0;
    int m_pictureSet = 0;
};

// A page with nothing on it.
class dlgTateguChildHoraku : public CAdUiTabChildDialog {};
