// The fixture of the text tools' tests: a drawing set up at 1/100, and texts 3.5 mm high on the layer 文字.
#pragma once

#include "support/ModuleTest.h"

#include <database/Access.h>
#include <host/Polylines.h>
#include <host/ResultBuffer.h>
#include <host/Texts.h>

namespace support {

struct TextTest : ModuleTest {
    static constexpr const char* kLayer = "文字";
    static constexpr double kHeight = 350;

    TextTest()
    {
        setUpDrawing(100);
        addLayer(kLayer);
        useTextSettings("SetTxt", false, 0);
    }

    /// Both key sets of a section, as its dialog would leave them.
    void useTextSettings(const char* section, bool framed, double offset, bool angled = false, double angle = 0)
    {
        const std::pair<const char*, const char*> keys[] = {
            {"CreateLayer", "TxtLayName"}, {"TextStyle", "TxtStyle"},       {"TextHeight", "TxtTxtHeight"},
            {"TextWidth", "TxtWideKeisu"}, {"AngleFlag", "TxtOnAngle"},     {"Angle", "TxtAngle"},
            {"FrameFlag", "TxtOnWaku"},    {"FrameOffset", "TxtWakuOffset"}};
        const std::string values[] = {kLayer,
                                      "Standard",
                                      "3.5",
                                      "1",
                                      angled ? "1" : "0",
                                      std::to_string(angle),
                                      framed ? "1" : "0",
                                      std::to_string(offset)};
        for (std::size_t i = 0; i < std::size(keys); ++i) {
            writeSetting(section, keys[i].first, values[i]);
            writeSetting(section, keys[i].second, values[i]);
        }
    }

    static const AcDbText& textAt(AcDbObjectId id) { return *host::peek<AcDbText>(id); }

    static std::vector<AcDbObjectId> singleTexts() { return entitiesOf(AcDbText::desc()); }
    static std::vector<AcDbObjectId> frames() { return entitiesOf(AcDbPolyline::desc()); }

    /// The handle that a frame's link names, or "" without one.
    static std::string linkOf(AcDbObjectId frame)
    {
        const resbuf* pData = host::peek<AcDbEntity>(frame)->xData(L"TEXT_APP");
        std::string handle = pData && pData->rbnext ? AnyText(pData->rbnext->resval.rstring).utf8() : "";
        acutRelRb(const_cast<resbuf*>(pData));
        return handle;
    }

    static std::string handleOf(AcDbObjectId id)
    {
        ACHAR text[32];
        id.handle().getIntoAsciiBuffer(text);
        return AnyText(text).utf8();
    }

    /// The corners of a box widened by a margin, as a frame runs round them from the bottom left.
    static Polyline frameRound(const Box& box, double margin)
    {
        const Box wide{box.left - margin, box.bottom - margin, box.right + margin, box.top + margin};
        return {{{wide.left, wide.bottom},
                 {wide.right, wide.bottom},
                 {wide.right, wide.top},
                 {wide.left, wide.top},
                 {wide.left, wide.bottom}},
                false};
    }
};

} // namespace support
