// The fixture of the polyline-area tests: outlines go on 面積 and their labels on 面積記号, with every part of the
// label shown, areas in m² and lengths in m to two decimals.
#pragma once

#include "areas/poly/PolyAreaTag.h"
#include "resources/polyarea/resource.h"
#include "support/ModuleTest.h"

#include <optional>

namespace support {

struct PolyAreaTest : ModuleTest {
    static constexpr const char* kLineLayer = "面積";
    static constexpr const char* kTextLayer = "面積記号";
    static constexpr const char* kTableLayer = "面積表";
    static constexpr const char* kDefinition = "PolyAreaDataSet";
    static constexpr const char* kTable = "PolyAreaListSet";

    PolyAreaTest()
    {
        const std::pair<const char*, const char*> definition[] = {
            {"LineLayer", kLineLayer}, {"TextLayer", kTextLayer}, {"TextStyle", "Standard"}, {"TextHeight", "3"},
            {"KubunFlg", "1"},         {"KigouFlg", "1"},         {"AreaFlg", "1"},          {"Precision", "2"},
            {"RoundFlag", "1"},        {"AreaType", "1"},         {"CircumFlg", "1"},        {"CircumPrecision", "2"},
            {"CircumRoundFlag", "1"},  {"LengthType", "1"},       {"UnitFlg", "0"},          {"CircumUnitFlg", "0"}};
        for (const auto& [key, value] : definition)
            writeSetting(kDefinition, key, value);
        const std::pair<const char*, const char*> table[] = {
            {"Layer", kTableLayer},   {"TextStyle", "Standard"}, {"TextHeight", "3"},    {"Precision", "2"},
            {"RoundFlag", "1"},       {"AreaType", "1"},         {"UnitFlg", "0"},       {"CircumPrecision", "2"},
            {"CircumRoundFlag", "1"}, {"LengthType", "1"},       {"CircumUnitFlg", "0"}, {"PolyListType", "0"}};
        for (const auto& [key, value] : table)
            writeSetting(kTable, key, value);
        reloadModule();
        addLayers();
    }

    void startAfresh()
    {
        newDrawing();
        addLayers();
    }

    static void addLayers()
    {
        addLayer(kLineLayer);
        addLayer(kTextLayer);
        addLayer(kTableLayer);
    }

    /// One side of the outline through two points on it.
    static Steps through(Point a, Point b) { return {"T", a, b}; }

    /// The tag of the area, when it has one.
    std::optional<PolyAreaTag> tagOf(AcDbObjectId id)
    {
        std::optional<PolyAreaTag> tag;
        run([&] {
            PolyAreaTag read(kPolyAreaApp);
            if (read.read(id))
                tag = read;
        });
        return tag;
    }

    /// A closed outline, tagged as it measures, on the outline layer.
    AcDbObjectId addTaggedArea(const std::vector<Point>& corners, const char* category, const char* symbol,
                               const AnyText& layer = kLineLayer)
    {
        const AcDbObjectId id = add(Polyline{corners, true}, layer);
        double area = 0, perimeter = 0;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Point a = corners[i], b = corners[(i + 1) % corners.size()];
            area += (a.x * b.y - b.x * a.y) / 2;
            perimeter += std::hypot(b.x - a.x, b.y - a.y);
        }
        run([&] {
            PolyAreaTag tag(kPolyAreaApp);
            tag.setCategory(AnyText(category).c_str());
            tag.setSymbol(AnyText(symbol).c_str());
            tag.setArea(std::abs(area));
            tag.setPerimeter(perimeter);
            tag.write(id);
        });
        return id;
    }
};

} // namespace support
