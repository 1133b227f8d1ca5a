// The layers and sizes of a measured figure and of its symbol. Sizes are on paper.
#pragma once

#include <host/Strings.h>

struct TriangleSettings {
    CString layer = L"0";
    CString lineLayer = L"0"; // of the height line and the lengths
    CString symbolLayer = L"0";
    CString textStyle = L"0";
    double symbolRadius = 10.0;
    double textHeight = 3.0;
    bool symbolFlag = false;
};
