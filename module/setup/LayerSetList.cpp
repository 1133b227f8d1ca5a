#include "setup/LayerSetList.h"

#include "base/FileUtil.h"
#include "base/StringUtil.h"
#include "wrap/database/CVykLayer.h"

bool LayerSetList::readLayerSetFile()
{
    CStringArray lines;
    if (failed(readTextLines(path, lines)) || lines.IsEmpty())
        return false;
    for (const CString& line : lines) {
        const CStringArray fields = splitList(line);
        if (int colorIndex = 0; fields.GetSize() == 3 && succeeded(parseInt(fields[1], colorIndex)))
            entries.push_back({fields[0], colorIndex, fields[2]});
    }
    return true;
}

bool LayerSetList::createLayerSetLayers()
{
    if (!readLayerSetFile() || entries.empty())
        return false;
    const CVykLayer layers;
    for (const auto& [name, colorIndex, linetype] : entries) {
        if (succeeded(layers.exists(name)) || failed(layers.create(name)))
            continue;
        if (succeeded(layers.setColorIndex(name, colorIndex)))
            layers.setLinetype(name, linetype);
    }
    return true;
}
