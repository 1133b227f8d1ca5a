// The fixture of the column commands' tests: the column and grid layers exist, and the dialog opens on the shipped
// defaults.
#pragma once

#include "resources/column/resource.h"
#include "support/ModuleTest.h"

namespace support {

struct ColumnTest : ModuleTest {
    static constexpr const char* kLayer = "柱";
    static constexpr const char* kGridLayer = "通り芯";

    ColumnTest() { addLayer(kLayer), addLayer(kGridLayer); }

    void startAfresh()
    {
        newDrawing();
        addLayer(kLayer), addLayer(kGridLayer);
    }

    /// Opens the dialog on square columns of that size, placed one by one, and leaves it on its last page.
    static Steps addColumns(double sizeX, double sizeY, double offsetX = 0, double offsetY = 0)
    {
        return {"VORNADDCOLUMN",
                click(IDC_HASHIRA_ONE_BY_ONE),
                tab(1),
                click(IDC_HASHIRASIZE_SQUARE),
                set(IDC_HASHIRASIZE_X, sizeX),
                set(IDC_HASHIRASIZE_Y, sizeY),
                tab(2),
                set(IDC_HASHIRAYORI_X, offsetX),
                set(IDC_HASHIRAYORI_Y, offsetY)};
    }
};

} // namespace support
