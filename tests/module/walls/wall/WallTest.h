// The fixture of the wall commands' tests: the wall layer exists, and the dialog opens on the shipped defaults.
#pragma once

#include "resources/wall/resource.h"
#include "support/ModuleTest.h"
#include "support/WallUnion.h"

namespace support {

struct WallTest : ModuleTest {
    static constexpr const char* kLayer = "壁";

    WallTest() { addLayer(kLayer); }

    void startAfresh()
    {
        newDrawing();
        addLayer(kLayer);
    }

    /// Opens the dialog on walls of that kind and thickness, and leaves it on its second page.
    static Steps addWall(int kindButton, double thickness)
    {
        return {"VORNADDWALL",
                tab(0),
                click(kindButton),
                tab(1),
                click(IDC_KABESIZE_SPLIT),
                set(IDC_KABESIZE_THICKNESS, thickness)};
    }
};

} // namespace support
