#pragma once

#include "resources/resource.h"

#define IDD_AUTOLAY 117
#define IDC_AUTOLAY_TEXT 114
#define IDC_AUTOLAY_DIMENSION 115
#define IDC_AUTOLAY_HATCH 116
#define IDC_AUTOLAY_BLOCK 165
#define IDC_AUTOLAY_LINE 166
#define IDC_AUTOLAY_POLYLINE 167
#define IDC_AUTOLAY_ARC 168
