// The ids of the sample module's resources.
#pragma once

#include <host/ResourceStyles.h>

#define IDI_SAMPLE 10
#define IDB_SAMPLE 11

#define IDD_FORM 100
#define IDD_TABBED 101
#define IDD_PAGE 102

// Control ids run from 200 to 217 without a repeat, clear of the dialog ids from 100 to 102, since
// the code finds a control by its number alone.
#define IDC_LABEL 200
#define IDC_NAME 201
#define IDC_READ_ONLY 202
#define IDC_SIZE 203
#define IDC_LAYER 204
#define IDC_SORTED 205
#define IDC_MULTIPLE 206
#define IDC_CHECK 207
#define IDC_LEFT 208
#define IDC_RIGHT 209
#define IDC_UP 210
#define IDC_DOWN 211
#define IDC_APPLY 212
#define IDC_HIDDEN 213
#define IDC_DISABLED 214
#define IDC_PICTURE 215
#define IDC_LOGO 216
#define IDC_TABS 217
