#include <host/Controls.h>

#include "dialogs/Dialog.h"
#include "system/Text.h"

#include <host/Bitmaps.h>

#include <algorithm>
#include <stdexcept>

namespace {

void announce(const host::Window& changed)
{
    changed.owner->announceChange(changed);
}

void showPicture(host::Control& control, const CBitmap& bitmap, int width = 0, int height = 0)
{
    control.picture = bitmap.picture();
    control.pictureWidth = width;
    control.pictureHeight = height;
    announce(control);
}

CBitmap resourceBitmap(UINT id)
{
    CBitmap bitmap;
    bitmap.LoadBitmap(id);
    return bitmap;
}

int sortedPosition(const std::vector<host::ListItem>& items, const CString& text)
{
    const auto follows = [&](const host::ListItem& item) { return text.CompareNoCase(item.text.c_str()) < 0; };
    return static_cast<int>(std::ranges::find_if(items, follows) - items.begin());
}

} // namespace

void CWnd::attach(host::Window* window, CWnd* parent)
{
    m_window = window;
    m_parent = parent;
}

host::Window& CWnd::window() const
{
    if (!m_window)
        throw std::logic_error("a dialog or control was used before it existed");
    return *m_window;
}

host::Control& CWnd::control() const
{
    if (window().owner == m_window)
        throw std::logic_error("a dialog was used as a control");
    return static_cast<host::Control&>(*m_window);
}

CString CWnd::GetWindowText() const
{
    return window().text;
}

void CWnd::SetWindowText(LPCTSTR text)
{
    window().text = CString(text).str();
    announce(window());
}

void CWnd::EnableWindow(BOOL enable)
{
    window().enabled = enable != FALSE;
    announce(window());
}

void CWnd::ShowWindow(int command)
{
    window().visible = command != SW_HIDE;
    announce(window());
}

void CWnd::SendCommand(UINT) {}

void CDC::DrawBitmap(const CBitmap& bitmap)
{
    showPicture(m_control.control(), bitmap);
}

void CDC::StretchBitmap(const CBitmap& bitmap, int width, int height)
{
    showPicture(m_control.control(), bitmap, width, height);
}

void CStatic::SetBitmap(const CBitmap& bitmap)
{
    showPicture(control(), bitmap);
}

void CStatic::SetBitmap(UINT resourceId)
{
    SetBitmap(resourceBitmap(resourceId));
}

int CButton::GetCheck() const
{
    return control().checked ? BST_CHECKED : BST_UNCHECKED;
}

void CButton::SetCheck(int check)
{
    control().checked = control().isCheckable() && check != BST_UNCHECKED;
    announce(control());
}

void CButton::SetState(BOOL pressed)
{
    control().pressed = pressed != FALSE;
    announce(control());
}

void CButton::SetBitmap(const CBitmap& bitmap)
{
    showPicture(control(), bitmap);
}

void CButton::SetBitmap(UINT resourceId)
{
    SetBitmap(resourceBitmap(resourceId));
}

int CItemList::AddString(LPCTSTR text)
{
    return InsertString(control().isSorted() ? sortedPosition(control().items, text) : -1, text);
}

int CItemList::InsertString(int index, LPCTSTR text)
{
    if (index == -1)
        index = GetCount();
    if (index < 0 || index > GetCount())
        return LB_ERR;
    std::vector<host::ListItem>& items = control().items;
    items.insert(items.begin() + index, {CString(text).str()});
    announce(control());
    return index;
}

int CItemList::DeleteString(int index)
{
    host::Control& list = control();
    if (!list.hasItem(index))
        return LB_ERR;
    if (list.items[index].selected)
        list.text.clear();
    list.items.erase(list.items.begin() + index);
    announce(list);
    return GetCount();
}

void CItemList::ResetContent()
{
    control().items.clear();
    SetCurSel(-1);
}

int CItemList::GetCount() const
{
    return static_cast<int>(control().items.size());
}

CString CItemList::GetItemText(int index) const
{
    return control().hasItem(index) ? control().items[index].text : L"";
}

DWORD_PTR CItemList::GetItemData(int index) const
{
    return control().hasItem(index) ? control().items[index].data : static_cast<DWORD_PTR>(LB_ERR);
}

void CItemList::SetItemData(int index, DWORD_PTR data)
{
    if (control().hasItem(index))
        control().items[index].data = data;
}

int CItemList::FindStringExact(int after, LPCTSTR text) const
{
    const CString wanted(text);
    const int first = control().hasItem(after) ? after + 1 : 0;
    for (int step = 0; step < GetCount(); ++step) {
        const int index = (first + step) % GetCount();
        if (host::equalsNoCase(control().items[index].text, wanted.view()))
            return index;
    }
    return LB_ERR;
}

int CItemList::GetCurSel() const
{
    return control().selection();
}

int CItemList::SetCurSel(int index)
{
    control().selectOnly(index);
    announce(control());
    return GetCurSel();
}

std::vector<int> CListBox::GetSelItems() const
{
    return control().selectedIndices();
}

void CComboBox::SetWindowText(LPCTSTR text)
{
    if (!control().takesTyping())
        return;
    control().replaceText(CString(text).str());
    announce(control());
}
