// A layer set: a text file with one line "name,colour index,linetype" for each layer of a kind of plan.
#pragma once

#include <host/Strings.h>

#include <vector>

struct LayerSetEntry {
    CString name;
    int colorIndex = 0;
    CString linetype;
};

struct LayerSetList {
    CString path;
    std::vector<LayerSetEntry> entries;

    // Appends the valid lines and skips the others. False when the file cannot be read or is empty.
    bool readLayerSetFile();
    // Reads the file and creates the layers that the drawing lacks. False when the file names none.
    bool createLayerSetLayers();
};
