#pragma once

#include "resources/resource.h"

#define IDD_LAYCHG 112
#define IDC_LAYCHG_LAYER 129
#define IDC_LAYCHG_LABEL 375
