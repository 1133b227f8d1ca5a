// The fixture of the fitting commands' tests: a drawing set up at 1/100 with the wall and fitting layers, and a wall
// whose two lines run 120 apart along X.
#pragma once

#include "resources/tategu/resource.h"
#include "support/ModuleTest.h"

namespace support {

struct TateguTest : ModuleTest {
    static constexpr const char* kWallLayer = "壁";
    static constexpr const char* kFittingLayer = "建具";
    static constexpr const char* kCannotPlace = "建具配置位置が特定できません。";

    // The wall lines, as wall line 1 and wall line 2 are picked.
    const Line kWall1{{0, 0}, {5000, 0}};
    const Line kWall2{{0, 120}, {5000, 120}};

    TateguTest() { startAfresh(); }

    void startAfresh(double scale = 100)
    {
        newDrawing();
        setUpDrawing(scale);
        addLayer(kWallLayer);
        addLayer(kFittingLayer);
        writeSetting("KabeSet", "CreateLayer", kWallLayer);
        writeSetting("TateguSet", "CreateLayer", kFittingLayer);
        // What an earlier case chose in the dialog stays chosen.
        writeSetting("ChTategu", "TateguType", 0);
        writeSetting("ChTategu", "TateguCrtType", 0);
        writeSetting("ChTategu", "TateguOffsetFlag", 0);
        writeSetting("ChTategu", "TateguEnvelopeFlag", 1);
    }

    void addWall(const Frame& frame = {})
    {
        add(frame(kWall1), kWallLayer);
        add(frame(kWall2), kWallLayer);
    }

    /// Picks both wall lines and ends the selection.
    static Steps pickWall(const Frame& frame = {}) { return {frame(Point{2500, 0}), frame(Point{2500, 120}), enter}; }

    /// Opens the dialog on a fitting of that kind and width, with the options that the steps set, and confirms it.
    static Steps addFitting(int kindButton, double width, const Steps& options = {})
    {
        return {"VORNADDTATEGU", tab(0), click(kindButton), set(IDC_CHILDTATEGU_WIDTH, width), options, ok};
    }

    static Steps atEnd() { return click(IDC_CHILDTATEGU_END); }
    static Steps withoutCut() { return check(IDC_CHILDTATEGU_ENVELOPE, false); }
    static Steps withOffset(double offset)
    {
        return {check(IDC_CHILDTATEGU_USE_OFFSET), set(IDC_CHILDTATEGU_OFFSET, offset)};
    }
};

} // namespace support
