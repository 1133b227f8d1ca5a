/*
 * Fills the two list boxes of a dialog with fixed texts when it opens; nothing is read from
 * storage, and picking a group does not change the texts.
 */
#include "fittings/tategu/dlgStampRegDel.h"

#include "resources/tategu/resource.h"

#include <host/Controls.h>

dlgStampRegDel::dlgStampRegDel() : CDialog(IDD_STAMPREGDEL) {}

BOOL dlgStampRegDel::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (const wchar_t* group : {L"あ行", L"か行", L"さ行", L"た行", L"な行", L"は行", L"ま行", L"や行", L"ら、わ行"})
        listBox(IDC_STAMPREGDEL_GROUPS).AddString(group);
    for (const wchar_t* text :
         {L"階高", L"階段", L"仮設工事", L"かぶり厚さ", L"基礎高", L"強化ガラス", L"居室", L"杭", L"クレーン"})
        listBox(IDC_STAMPREGDEL_TEXTS).AddString(text);
    return TRUE;
}
