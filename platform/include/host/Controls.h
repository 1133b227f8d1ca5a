// The controls of a dialog, as its class reads and changes them. No change made here sends a notification.
//
// A control object is a handle: the dialog makes one for each control of its template (CDialog::comboBox(id) and the
// like), and DDX_Control binds a member to one. Using a handle that is bound to nothing throws std::logic_error.
#pragma once

#include <host/Strings.h>
#include <host/Types.h>

#include <vector>

class CBitmap;
class CDialog;

namespace host {
struct Control;
struct Window;
} // namespace host

inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOW = 5;
inline constexpr int BST_UNCHECKED = 0;
inline constexpr int BST_CHECKED = 1;
inline constexpr int LB_ERR = -1;

/// A dialog or a control. A hidden or disabled one keeps its state and can still be read and changed.
class CWnd {
public:
    CWnd() = default;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;
    virtual ~CWnd() = default;

    /// A dialog's caption, a label's or button's text (with its "&"), what an edit or a combo box shows.
    CString GetWindowText() const;
    virtual void SetWindowText(LPCTSTR text);

    void EnableWindow(BOOL enable = TRUE);
    void ShowWindow(int command);

    /// The dialog that holds a control; the main dialog of a tab page; what was given to a dialog's constructor.
    CWnd* GetParent() const { return m_parent; }

    /// Answers the command as if the button with that id had been clicked, even a hidden one. Only dialogs take any.
    virtual void SendCommand(UINT id);

    /// For the host: makes this the handle of `window`.
    void attach(host::Window* window, CWnd* parent);

protected:
    explicit CWnd(CWnd* parent) : m_parent(parent) {}

    host::Window& window() const;
    host::Control& control() const;

private:
    friend class CDC;

    host::Window* m_window = nullptr;
    CWnd* m_parent = nullptr;
};

/// A label, or a place for a picture.
class CStatic : public CWnd {
public:
    /// The control keeps the picture for itself; an empty bitmap shows none.
    void SetBitmap(const CBitmap& bitmap);
    /// Shows the current resources' bitmap with that id, or none if there is no such bitmap.
    void SetBitmap(UINT resourceId);
};

/// A push button, check box, radio button or group box.
class CButton : public CWnd {
public:
    int GetCheck() const;
    /// Leaves the other radio buttons of the group alone (CDialog::SelectRadioButton does not). A push button has
    /// no check.
    void SetCheck(int check);

    /// Shows the button held down, or not, until the next call.
    void SetState(BOOL pressed);

    void SetBitmap(const CBitmap& bitmap);
    void SetBitmap(UINT resourceId);
};

class CEdit : public CWnd {};

/// What list boxes and combo boxes share. An index that is out of range changes nothing and reads as -1 or as the
/// empty text. The selection stays on its item when others come or go.
class CItemList : public CWnd {
public:
    /// Appends, or in a sorted list inserts in order (ignoring case). Returns the item's index.
    int AddString(LPCTSTR text);
    /// Never sorts; -1 appends. Returns the item's index.
    int InsertString(int index, LPCTSTR text);
    /// Returns the number of items left.
    int DeleteString(int index);
    /// Removes all the items, and a combo box's text.
    void ResetContent();

    int GetCount() const;
    CString GetItemText(int index) const;
    DWORD_PTR GetItemData(int index) const;
    void SetItemData(int index, DWORD_PTR data);

    /// The first item after `after` (-1: from the top) with that text, ignoring case, wrapping round; or -1.
    int FindStringExact(int after, LPCTSTR text) const;

    /// The (first) selected item, or -1.
    int GetCurSel() const;
    /// Selects that item alone. An index out of range clears the selection, and a combo box's text, and gives -1.
    int SetCurSel(int index);
    /// The text of the item at GetCurSel(): empty without a selection, whatever is typed in a combo box.
    CString GetSelectedText() const { return GetItemText(GetCurSel()); }
};

class CListBox : public CItemList {
public:
    /// The indices of the selected items, rising.
    std::vector<int> GetSelItems() const;
};

/// Its window text is the selected item's, or what was typed; it is already up to date when a notification comes.
class CComboBox : public CItemList {
public:
    void GetLBText(int index, CString& text) const { text = GetItemText(index); }

    /// Replaces an editable box's text and clears its selection. A drop-down list ignores it.
    void SetWindowText(LPCTSTR text) override;
    /// Empties an editable box's text. The items stay.
    void Clear() { SetWindowText(L""); }
};
