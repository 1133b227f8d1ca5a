#pragma once

#include "resources/resource.h"

#define IDD_ENVESET 224
#define IDC_ENVESET_EXCLUDED 360
#define IDC_ENVESET_LAYERS 361
#define IDC_ENVESET_ADD 362
#define IDC_ENVESET_REMOVE 107
