#pragma once

#include "resources/resource.h"

#define IDD_VERSION 227
#define IDC_VERSION_NUMBER 372
#define IDC_VERSION_DATE 373
#define IDC_VERSION_ICON 374
#define IDC_VERSION_COMPANY 375
