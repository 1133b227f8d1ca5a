// The layer, colour, linetype and lineweight that new entities take.
#pragma once

#include <host/Strings.h>

// Each flag says whether its value is valid.
struct CurrentPropertyState {
    CString layer;
    bool layerSet = false;
    CString color;
    bool colorSet = false;
    CString linetype;
    bool linetypeSet = false;
    int lineweight = 0;
    bool lineweightSet = false;

    // Everything by layer, with the current layer left as it is.
    static CurrentPropertyState byLayer();

    // True when all four could be read.
    bool save();
    // Writes the valid values. Afterwards a flag is clear only where the write failed; true when none did.
    bool apply();
};
