// The fixture of the area commands' tests: a drawing set up at 1/100, with the layers of the shipped settings, and
// texts in a style that every drawing has.
#pragma once

#include "support/ModuleTest.h"

namespace support {

struct AreaTest : ModuleTest {
    static constexpr const char* kFigureLayer = "面積";
    static constexpr const char* kSymbolLayer = "面積記号";
    static constexpr const char* kTableLayer = "面積表";
    static constexpr const char* kStyle = "Standard";
    static constexpr const wchar_t* kPadding = L"\u3000";

    AreaTest()
    {
        setUpDrawing(100);
        for (const char* layer : {kFigureLayer, kSymbolLayer, kTableLayer})
            addLayer(layer);
        for (const char* section : {"SetAreaSansya", "SetSansya", "YukaAreaList", "PolyAreaSet"})
            writeSetting(section, "TextStyle", kStyle);
        writeSetting("YukaAreaSet", "ListStyle", kStyle);
        writeSetting("YukaAreaSet", "KigouStyle", kStyle);
        reloadModule();
    }

    /// A number cell as the tables write it.
    static std::string number(const std::string& text) { return text + "\u3000"; }
    static std::string formula(const std::string& text) { return "\u3000" + text; }
};

} // namespace support
