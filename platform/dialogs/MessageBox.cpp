#include <host/MessageBox.h>

#include "system/Encoding.h"
#include "system/Frontend.h"
#include "system/Paths.h"

#include <host/Strings.h>

namespace {

using host::MessageBox;

constexpr UINT kButtonsMask = 0x0F;
constexpr UINT kIconMask = 0xF0;

MessageBox::Buttons buttonsOf(UINT type)
{
    switch (type & kButtonsMask) {
    case MB_OKCANCEL:
        return MessageBox::Buttons::OkCancel;
    case MB_YESNO:
        return MessageBox::Buttons::YesNo;
    case MB_YESNOCANCEL:
        return MessageBox::Buttons::YesNoCancel;
    default:
        return MessageBox::Buttons::Ok;
    }
}

MessageBox::Icon iconOf(UINT type)
{
    switch (type & kIconMask) {
    case MB_ICONERROR:
        return MessageBox::Icon::Error;
    case MB_ICONQUESTION:
        return MessageBox::Icon::Question;
    case MB_ICONEXCLAMATION:
        return MessageBox::Icon::Warning;
    case MB_ICONINFORMATION:
        return MessageBox::Icon::Information;
    default:
        return MessageBox::Icon::None;
    }
}

} // namespace

int AfxMessageBox(LPCTSTR text, UINT type, UINT)
{
    return static_cast<int>(host::frontend().showMessage({CString(text).str(), buttonsOf(type), iconOf(type)}));
}

// There is no viewer for compiled help, so the page of the same name beside it is shown.
void HtmlHelp(HWND, LPCTSTR path, UINT, DWORD_PTR)
{
    const CString name = path;
    const CString page = name.Left(name.ReverseFind(L'.')) + L".html";
    host::frontend().showHelp(host::fromUtf8(host::nativePath(page.view())));
}
