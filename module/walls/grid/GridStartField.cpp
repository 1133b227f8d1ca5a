/*
 * Keeps a label style list and a start field in step for the dialog that owns them. load sets both
 * and remembers the style in m_style; a style change rewrites the start from that remembered
 * style, and read turns the text into a number in the style chosen.
 */
#include "walls/grid/GridStartField.h"

#include "common/dialogs/ComboBoxes.h"
#include "walls/grid/GridLabels.h"

void GridStartField::load(CDialog& dialog, int style, const CString& start)
{
    CComboBox& styles = dialog.comboBox(m_styleId);
    for (int value = 0; value < kGridLabelStyleCount; ++value)
        addComboItem(styles, kGridLabelStyleNames[value], value);
    m_style = style;
    selectComboItemByValue(styles, style);
    dialog.SetDlgItemText(m_startId, start);
}

void GridStartField::onStyleChanged(CDialog& dialog)
{
    const int style = getComboSelectionValue(dialog.comboBox(m_styleId));
    const CString start = dialog.GetDlgItemText(m_startId);
    // The list already shows the new style here, so only m_style still tells how to read the old
    // text.
    const CString rewritten = rewrittenGridStart(start, m_style, style);
    if (rewritten != start)
        dialog.SetDlgItemText(m_startId, rewritten);
    m_style = style;
}

void GridStartField::onStartLeft(CDialog& dialog) const
{
    if (m_style != kGridLetters)
        return;
    const CString start = dialog.GetDlgItemText(m_startId);
    CString upper = start;
    upper.MakeUpper();
    if (upper != start)
        dialog.SetDlgItemText(m_startId, upper);
}

bool GridStartField::read(const CDialog& dialog, int& style, int& number) const
{
    style = getComboSelectionValue(dialog.comboBox(m_styleId));
    return parseGridLabel(dialog.GetDlgItemText(m_startId), style, number);
}
