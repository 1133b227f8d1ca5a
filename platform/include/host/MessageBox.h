// Message boxes, and the help viewer.
#pragma once

#include <host/ResourceStyles.h>
#include <host/Types.h>

inline constexpr UINT MB_OK = 0x00;
inline constexpr UINT MB_OKCANCEL = 0x01;
inline constexpr UINT MB_YESNOCANCEL = 0x03;
inline constexpr UINT MB_YESNO = 0x04;
inline constexpr UINT MB_ICONERROR = 0x10;
inline constexpr UINT MB_ICONQUESTION = 0x20;
inline constexpr UINT MB_ICONEXCLAMATION = 0x30;
inline constexpr UINT MB_ICONINFORMATION = 0x40;

/// `type` is one set of buttons and at most one icon. Returns IDOK, IDCANCEL, IDYES or IDNO.
int AfxMessageBox(LPCTSTR text, UINT type = MB_OK, UINT helpContext = 0);

inline constexpr UINT HH_DISPLAY_TOC = 1;

/// Hands the help file to the frontend, which shows it from its beginning.
void HtmlHelp(HWND caller, LPCTSTR path, UINT command, DWORD_PTR data);
