// Checks what was typed into a dialog, and tells the user in one sentence which field is wrong and how.
#pragma once

#include <host/Controls.h>

enum class InputCheckKind {
    RequiredText = 0,
    OptionalNumber = 1,
    RequiredNumber = 2,
    RequiredNonNegative = 3,
    RequiredPositive = 4,
    OptionalNonNegative = 5,
    OptionalPositive = 6,
};

// A check is true when the value is valid. The variants differ in where the value and the field's label come from.
// One whose label control has no text fails without a message.
class InputChecker {
public:
    enum class MessageMode { MessageBox = 0, CommandLine = 1 };

    explicit InputChecker(MessageMode mode = MessageMode::MessageBox) : messageMode(mode) {}

    bool checkText(const CString& value, InputCheckKind kind, const CString& label) const;
    bool checkTextResLabel(const CString& value, InputCheckKind kind, UINT stringId) const;
    bool checkTextStaticLabel(const CString& value, InputCheckKind kind, const CWnd& label) const;
    // The label is "group：label", or the group's text alone when there is no other.
    bool checkTextGroupStaticLabel(const CString& value, InputCheckKind kind, const CWnd& group,
                                   const CWnd& label) const;
    bool checkTextGroupLabel(const CString& value, InputCheckKind kind, const CWnd& group, const CString& label) const;

    // The edit may be a combo box too.
    bool checkEdit(const CWnd& edit, InputCheckKind kind, const CString& label) const;
    bool checkEditResLabel(const CWnd& edit, InputCheckKind kind, UINT stringId) const;
    bool checkEditStaticLabel(const CWnd& edit, InputCheckKind kind, const CWnd& label) const;
    bool checkEditGroupStaticLabel(const CWnd& edit, InputCheckKind kind, const CWnd& group, const CWnd& label) const;
    bool checkEditGroupLabel(const CWnd& edit, InputCheckKind kind, const CWnd& group, const CString& label) const;

    // For a value that breaks a rule of the dialog's own.
    void reportInvalid(const CString& label) const;
    void reportInvalidResLabel(UINT stringId) const;
    void reportInvalidGroupLabel(const CWnd& group, const CString& label = {}) const;

    void show(const CString& message) const;

private:
    MessageMode messageMode;
};

// 0 when the text is no number.
double getEditDistance(const CWnd& edit);

// False, after a message box, for a null pointer.
bool requireValue(const void* pValue, const wchar_t* message = nullptr);
