// The fixture of the grid commands' tests: a drawing set up at 1/100, with the grid's three layers.
#pragma once

#include "resources/grid/resource.h"
#include "support/Drawing.h"
#include "support/Matchers.h"
#include "support/ModuleTest.h"

#include <host/Dimensions.h>

namespace support {

struct GridTest : ModuleTest {
    static constexpr const char* kGridLayer = "通り芯";
    static constexpr const char* kMarkLayer = "通り芯記号";
    static constexpr const char* kDimLayer = "寸法";

    void SetUp() override { startAfresh(); }

    void startAfresh(double scale = 100)
    {
        newDrawing();
        setUpDrawing(scale);
        addLayer(kGridLayer), addLayer(kMarkLayer), addLayer(kDimLayer);
    }

    /// Opens the grid dialog on these spans and an overhang, with no symbols and no dimensions.
    static Steps grid(const AnyText& spansX, const AnyText& spansY, double overhang = 5)
    {
        Steps steps{"VORNADDTORI", set(IDC_GRID_SPAN_X, spansX), set(IDC_GRID_SPAN_Y, spansY),
                    set(IDC_GRID_EXTEND, overhang), set(IDC_GRID_ANGLE, 0)};
        for (const int box : {IDC_GRID_MARK_TOP, IDC_GRID_MARK_BOTTOM, IDC_GRID_MARK_LEFT, IDC_GRID_MARK_RIGHT,
                              IDC_GRID_DIM_TOP, IDC_GRID_DIM_BOTTOM, IDC_GRID_DIM_LEFT, IDC_GRID_DIM_RIGHT})
            steps.entries.push_back(check(box, false).entries.front());
        return steps;
    }

    /// The symbols' sizes in paper millimetres, and their style and start for both directions.
    static Steps symbols(double gap, double height, const AnyText& style = "1,2,3", const AnyText& start = "1")
    {
        return {set(IDC_GRID_MARK_EXTEND, gap),      set(IDC_GRID_MARK_HEIGHT, height),
                select(IDC_GRID_MARK_TYPE_X, style), set(IDC_GRID_MARK_START_X, start),
                select(IDC_GRID_MARK_TYPE_Y, style), set(IDC_GRID_MARK_START_Y, start)};
    }

    struct Dimension {
        Point from;
        Point to;
        Point line;
        double measured = 0;
    };

    static std::vector<Dimension> dimensions(const AnyText& layer = {});
    /// Of the single-line texts, in the order of creation.
    static std::vector<double> widthFactors(const AnyText& layer = {});
};

} // namespace support
