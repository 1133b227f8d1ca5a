/*
 * Plays the layer commands and the automatic layer sorting, then checks which layers are off and
 * on which layer each entity ended. The first fixture starts with layers A, B and C beside "0",
 * and its tests either switch layers or move objects by a pick, a question and a dialog. The
 * second fixture has one layer for lines and one for dimensions, and its tests work through the
 * sorting dialog and the AutoLay settings that fill it.
 */
#include "resources/common/resource.h"
#include "resources/layer/resource.h"
#include "support/ModuleTest.h"

#include "database/Access.h"

#include <host/Database.h>
#include <host/Dimensions.h>
#include <host/SymbolRecords.h>
#include <host/SymbolTables.h>

namespace {

using namespace support;
using namespace testing;

struct LayerTools : ModuleTest {
    LayerTools()
    {
        addLayer("A");
        addLayer("B");
        addLayer("C");
    }

    // Looks the layer up by name in the working database. The layer has to exist, as its record is
    // used without a check.
    static bool isOff(const char* name)
    {
        const AcDbObjectId id =
            host::peek<AcDbLayerTable>(acdbHostApplicationServices()->workingDatabase()->layerTableId())
                ->idOf(AnyText(name).wide.c_str());
        return host::peek<AcDbLayerTableRecord>(id)->isOff();
    }

    // Goes through every layer of the drawing, "0" included, so a layer switched off by mistake
    // shows up as well.
    static std::vector<std::string> layersOff()
    {
        std::vector<std::string> off;
        for (const std::string& name : layerNames())
            if (isOff(name.c_str()))
                off.push_back(name);
        return off;
    }
};

TEST_F(LayerTools, SwitchAllLayersTogether)
{
    // The current layer tells the two commands apart: switching all off takes B along, while
    // VORNLAYOFF leaves B on.
    setCurrentLayer("B");
    play("VORNLAYALLDISPOFF");
    EXPECT_THAT(layersOff(), UnorderedElementsAre("0", "A", "B", "C"));
    play("VORNLAYALLDISPON");
    EXPECT_THAT(layersOff(), IsEmpty());
    play("VORNLAYOFF");
    EXPECT_THAT(layersOff(), UnorderedElementsAre("0", "A", "C"));
}

TEST_F(LayerTools, TheCurrentLayerCommandChangesNothing)
{
    // One layer is off beforehand, so the command would be caught switching layers on as well as
    // off.
    addLayer("D", LayerState::Off);
    play("VORNLAYCURCHG");
    EXPECT_THAT(layersOff(), ElementsAre("D"));
}

TEST_F(LayerTools, PickedObjectsAndChosenLayersGoOff)
{
    add(Line{{0, 0}, {100, 0}}, "A");
    add(Line{{0, 500}, {100, 500}}, "B");
    // The pick names layer A through its line, "G" opens the dialog that adds C, and enter ends
    // the command. B has a line too, but nobody picked it, so it stays on.
    play("VORNLAYSELOFF", Point{50, 0}, "G", select(IDC_LAYCHG_LAYER, "C"), ok, enter);
    EXPECT_THAT(layersOff(), UnorderedElementsAre("A", "C"));
    EXPECT_THAT(dialogsShown(), ElementsAre("非表示画層選択"));
}

TEST_F(LayerTools, SelectedObjectsMoveToThePickedLayer)
{
    const AcDbObjectId first = add(Line{{0, 0}, {100, 0}}, "A");
    const AcDbObjectId second = add(Line{{0, 100}, {100, 100}}, "A");
    const AcDbObjectId target = add(Line{{0, 500}, {100, 500}}, "C");
    // Enter ends the selection, "N" limits the move to the selected objects, and the last point
    // picks an object whose layer is the target. The second line shares layer A but was not
    // selected, so it stays.
    play("VORNLAYSELOBJCHG", Point{50, 0}, enter, "N", Point{50, 500});
    EXPECT_EQ(layerOf(first), "C");
    EXPECT_EQ(layerOf(second), "A");
    EXPECT_EQ(layerOf(target), "C");
}

TEST_F(LayerTools, YesMovesEverythingOnTheSourceLayers)
{
    const AcDbObjectId picked = add(Line{{0, 0}, {100, 0}}, "A");
    const AcDbObjectId other = add(Line{{0, 100}, {100, 100}}, "A");
    const AcDbObjectId elsewhere = add(Line{{0, 300}, {100, 300}}, "B");
    // "Y" widens the move to everything on the layers of the selected objects, so the line at y
    // 100 goes along without a pick. "G" asks for the target by dialog instead of by a picked
    // object, and the dialog opens with the source layer A.
    play("VORNLAYSELOBJCHG", Point{50, 0}, enter, "Y", "G", then([&] {
             EXPECT_EQ(dialog().caption, "画層移動");
             EXPECT_EQ(control(IDC_LAYCHG_LAYER).text, "A");
         }),
         select(IDC_LAYCHG_LAYER, "C"), ok);
    EXPECT_EQ(layerOf(picked), "C");
    EXPECT_EQ(layerOf(other), "C");
    EXPECT_EQ(layerOf(elsewhere), "B");
}

TEST_F(LayerTools, EscapeAtTheQuestionMovesNothing)
{
    const AcDbObjectId line = add(Line{{0, 0}, {100, 0}}, "A");
    // Escape comes after the selection is complete, so only the unanswered question keeps the line
    // where it is.
    play("VORNLAYSELOBJCHG", Point{50, 0}, enter, escape);
    EXPECT_EQ(layerOf(line), "A");
}

TEST_F(LayerTools, ALockedLayerKeepsItsObjects)
{
    const AcDbObjectId locked = add(Line{{0, 0}, {100, 0}}, "A");
    const AcDbObjectId free = add(Line{{0, 100}, {100, 100}}, "B");
    add(Line{{0, 500}, {100, 500}}, "C");
    // A exists already and is locked only now, after its line has been put on it.
    addLayer("A", LayerState::Locked);
    // The window holds the lines at y 0 and 100 but not the target at 500. The second enter
    // accepts the question's default, which goes on to the pick of a target object just as "N"
    // does.
    play("VORNLAYSELOBJCHG", window({-10, -10}, {110, 110}), enter, enter, Point{50, 500});
    EXPECT_EQ(layerOf(locked), "A");
    EXPECT_EQ(layerOf(free), "C");
}

struct AutoLayers : ModuleTest {
    AutoLayers()
    {
        addLayer("線");
        addLayer("寸法");
    }
};

TEST_F(AutoLayers, EachKindGoesToItsLayer)
{
    const AcDbObjectId line = add(Line{{0, 0}, {100, 0}});
    const AcDbObjectId polyline = add(Polyline{{{0, 100}, {100, 100}}});
    const AcDbObjectId circle = add(Circle{{0, 0}, 50});
    // Rotated and aligned dimensions are different classes, yet one choice in the dialog has to
    // cover both.
    const AcDbObjectId dimension = add(std::make_unique<AcDbRotatedDimension>(
        0, AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0), AcGePoint3d(0, -50, 0)));
    const AcDbObjectId aligned = add(
        std::make_unique<AcDbAlignedDimension>(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 100, 0), AcGePoint3d(0, 50, 0)));
    // No selection is made: the command sorts the whole drawing. Kinds left at "変更しない" keep their
    // layer, hence the polyline and the circle stay on "0", and that text itself is what gets
    // stored for them.
    play("VORNAUTOLAY", select(IDC_AUTOLAY_LINE, "線"), select(IDC_AUTOLAY_DIMENSION, "寸法"), ok);
    EXPECT_EQ(layerOf(line), "線");
    EXPECT_EQ(layerOf(polyline), "0");
    EXPECT_EQ(layerOf(circle), "0");
    EXPECT_EQ(layerOf(dimension), "寸法");
    EXPECT_EQ(layerOf(aligned), "寸法");
    EXPECT_EQ(setting("AutoLay", "AutoLayLine"), "線");
    EXPECT_EQ(setting("AutoLay", "AutoLayPoly"), "変更しない");
}

TEST_F(AutoLayers, TheDialogOffersTheLayersAfterLeavingAsItIs)
{
    // One stored layer exists and the other does not. The dialog shows the first and falls back to
    // "変更しない" for the second.
    writeSetting("AutoLay", "AutoLayArc", "寸法");
    writeSetting("AutoLay", "AutoLayText", "消えた画層");
    play("VORNAUTOLAY", then([&] {
             EXPECT_THAT(control(IDC_AUTOLAY_BLOCK).items, ElementsAre("変更しない", "0", "線", "寸法"));
             EXPECT_EQ(control(IDC_AUTOLAY_ARC).text, "寸法");
             EXPECT_EQ(control(IDC_AUTOLAY_TEXT).text, "変更しない");
         }),
         cancel);
}

TEST_F(AutoLayers, CancelMovesNothing)
{
    // With this setting ok would move the line, so the test fails if cancel is taken for ok.
    writeSetting("AutoLay", "AutoLayLine", "線");
    const AcDbObjectId line = add(Line{{0, 0}, {100, 0}});
    play("VORNAUTOLAY", cancel);
    EXPECT_EQ(layerOf(line), "0");
}

} // namespace
