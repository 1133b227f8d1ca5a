// The styles and standard ids that dialog templates are written with. Plain macros, so that .rc files can include it.
#pragma once

#define IDOK 1
#define IDCANCEL 2
#define IDYES 6
#define IDNO 7
#define IDC_STATIC (-1)

#define LANG_JAPANESE 0x11
#define SUBLANG_DEFAULT 0x01

// Any window. A group of radio buttons runs from a control with WS_GROUP up to the next one that has it.
#define WS_POPUP 0x80000000
#define WS_CHILD 0x40000000
#define WS_VISIBLE 0x10000000
#define WS_DISABLED 0x08000000
#define WS_CAPTION 0x00C00000
#define WS_VSCROLL 0x00200000
#define WS_SYSMENU 0x00080000
#define WS_GROUP 0x00020000
#define WS_TABSTOP 0x00010000

// Dialogs
#define DS_SETFONT 0x0040
#define DS_MODALFRAME 0x0080
#define DS_CONTROL 0x0400

// Buttons
#define BS_PUSHBUTTON 0x0000
#define BS_DEFPUSHBUTTON 0x0001
#define BS_CHECKBOX 0x0002
#define BS_AUTOCHECKBOX 0x0003
#define BS_RADIOBUTTON 0x0004
#define BS_GROUPBOX 0x0007
#define BS_AUTORADIOBUTTON 0x0009
#define BS_TYPEMASK 0x000F
#define BS_BITMAP 0x0080
#define BS_PUSHLIKE 0x1000

// Edits
#define ES_RIGHT 0x0002
#define ES_AUTOHSCROLL 0x0080
#define ES_READONLY 0x0800

// Labels and pictures
#define SS_CENTER 0x0001
#define SS_RIGHT 0x0002
#define SS_ICON 0x0003
#define SS_BITMAP 0x000E
#define SS_TYPEMASK 0x001F
#define SS_NOPREFIX 0x0080
#define SS_CENTERIMAGE 0x0200
#define SS_SUNKEN 0x1000

// List boxes
#define LBS_NOTIFY 0x0001
#define LBS_SORT 0x0002
#define LBS_MULTIPLESEL 0x0008
#define LBS_NOINTEGRALHEIGHT 0x0100
#define LBS_EXTENDEDSEL 0x0800

// Combo boxes
#define CBS_DROPDOWN 0x0002
#define CBS_DROPDOWNLIST 0x0003
#define CBS_TYPEMASK 0x0003
#define CBS_SORT 0x0100

// The class of a tab control: CONTROL "", IDC_TABS, WC_TABCONTROL, WS_TABSTOP, 7, 7, 269, 89
#define WC_TABCONTROL "SysTabControl32"
