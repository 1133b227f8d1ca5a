// A style list and the start field beside it, as both grid dialogs have them: changing the style rewrites the start
// in the new style, and a start in letters is shown in capitals.
#pragma once

#include <host/Dialogs.h>

class GridStartField {
public:
    GridStartField(int styleComboId, int startEditId) : m_styleId(styleComboId), m_startId(startEditId) {}

    // Fills the style list, and shows the stored style and start.
    void load(CDialog& dialog, int style, const CString& start);
    void onStyleChanged(CDialog& dialog);
    void onStartLeft(CDialog& dialog) const;

    // The chosen style, and the number that the start stands for in it; false when it is no label of that style.
    bool read(const CDialog& dialog, int& style, int& number) const;
    CString startText(const CDialog& dialog) const { return dialog.GetDlgItemText(m_startId); }

    int styleId() const { return m_styleId; }
    int startId() const { return m_startId; }

private:
    int m_styleId;
    int m_startId;
    int m_style = 0; // the style whose label the start field holds
};
