#include "../AreaTest.h"

#include "areas/shared/AreaTag.h"
#include "wrap/ResbufPtr.h"
#include "wrap/database/CVykDatabase.h"
#include "wrap/database/CVykLayer.h"
#include "wrap/entities/CVykEntity.h"

#include <host/Blocks.h>
#include <host/DxfCodes.h>
#include <host/EntityLists.h>
#include <host/Polylines.h>

#include <random>

namespace {

using namespace support;
using namespace testing;

struct FloorNumbers : AreaTest {
    static constexpr const char* kOtherLayer = "面積2";

    // The number after the highest tag of a figure on a layer that is on and thawed, read off every entity of the
    // drawing: what the kept numbers must agree with.
    static std::wstring numberAfterTheTagsShown()
    {
        const CVykLayer layers;
        int highest = 0;
        bool any = false;
        for (const AcDbObjectId id : entities()) {
            AreaTagRecord tag{kFloorAreaApp};
            LayerStatus status;
            layers.getStatus(AnyText(layerOf(id)).wide.c_str(), status);
            if (tryReadAreaTag(tag, id) && !status.off && !status.frozen) {
                highest = any ? std::max(highest, symbolNumber(tag.value)) : symbolNumber(tag.value);
                any = true;
            }
        }
        return std::to_wstring(any ? highest + 1LL : 1);
    }

    std::vector<AcDbObjectId> figures() { return entitiesOf(AcDbPolyline::desc()); }

    // An outline given its tag after it is added to model space and before it is first closed.
    static void tagWhileMaking(double x, const std::wstring& number)
    {
        acdbRegApp(kFloorAreaApp);
        auto outline = std::make_unique<AcDbPolyline>();
        for (const double corner : {0.0, 3640.0})
            outline->addVertexAt(outline->numVerts(), AcGePoint2d(x + corner, 0));
        AcDbBlockTableRecord* pSpace = nullptr;
        ASSERT_EQ(acdbOpenObject(pSpace, modelSpaceId(), AcDb::kForWrite), Acad::eOk);
        ASSERT_EQ(pSpace->appendAcDbEntity(outline.get()), Acad::eOk);
        pSpace->close();
        const ResbufPtr pTag(
            acutBuildList(AcDb::kDxfRegAppName, kFloorAreaApp, AcDb::kDxfXdAsciiString, number.c_str(), RTNONE));
        ASSERT_EQ(outline->setXData(pTag.get()), Acad::eOk);
        outline.release()->close();
    }
};

// A drawing's life as a person lives it, at random: figures drawn with numbers offered and typed, erased, copied,
// moved to another layer, renumbered, that layer switched off, frozen and on again, outlines tagged by another
// program while it makes them, steps undone and redone, the drawing saved and opened and a new one begun. After each,
// the next number offered is the one after the highest tag shown, as a look at every entity gives it.
TEST_F(FloorNumbers, TheNextNumberFollowsEveryChangeToTheDrawing)
{
    for (const unsigned seed : {1U, 2U, 3U}) {
        SCOPED_TRACE(seed);
        newDrawing();
        setUpDrawing(100);
        for (const char* layer : {kFigureLayer, kSymbolLayer, kOtherLayer})
            addLayer(layer);
        std::mt19937 random(seed);
        const auto below = [&](std::size_t count) {
            return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
        };
        double x = 0;
        for (int step = 0; step < 50; ++step) {
            const std::vector<AcDbObjectId> drawn = figures();
            const std::size_t what = below(drawn.empty() ? 2 : 13);
            std::string done;
            if (what < 2) {
                const std::string typed = below(3) == 0 ? std::to_string(below(40)) : std::string();
                done = "a figure numbered '" + typed + "'";
                x += 5000;
                play("VORNDEFYUKAREC", Point{x, 0}, Point{x + 3640, 0}, Point{x + 3640, 2730},
                     typed.empty() ? Steps{enter} : Steps{typed}, enter);
            } else if (what == 2) {
                done = "erased";
                run([&] { CVykEntity(drawn[below(drawn.size())]).erase(); });
            } else if (what == 3) {
                done = "moved to the other layer";
                run([&] { CVykEntity(drawn[below(drawn.size())]).setLayer(AnyText(kOtherLayer).wide.c_str()); });
            } else if (what == 4) {
                done = "renumbered";
                const CString number = std::to_wstring(below(60)).c_str();
                run([&] { writeAreaTag({kFloorAreaApp, number}, drawn[below(drawn.size())]); });
            } else if (what == 5) {
                const LayerState states[] = {LayerState::Normal, LayerState::Off, LayerState::Frozen};
                const LayerState state = states[below(3)];
                done = "the other layer made " + std::to_string(static_cast<int>(state));
                addLayer(kOtherLayer, state);
            } else if (what == 6) {
                done = "copied";
                AcDbExtents extents;
                CVykEntity(drawn[below(drawn.size())]).getExtents(extents);
                const AcGePoint3d low = extents.minPoint();
                const AcGePoint3d high = extents.maxPoint();
                x += 5000;
                play("COPY", "W", Point{low.x - 500, low.y - 1500}, Point{high.x + 500, high.y + 800}, enter,
                     Point{low.x, low.y}, Point{x, 0}, enter);
            } else if (what == 9) {
                done = "a figure tagged while it is made";
                x += 5000;
                run([&] { tagWhileMaking(x, std::to_wstring(below(60))); });
            } else if (what < 12) {
                done = "undone";
                play(what == 10 ? "U" : "REDO");
            } else {
                done = "saved and opened";
                saveDrawing(tempPath("numbers.dxf"));
                if (below(2) == 0)
                    newDrawing();
                openDrawing(tempPath("numbers.dxf"));
            }
            ASSERT_EQ(nextFreeTagNumber(kFloorAreaApp).str(), numberAfterTheTagsShown())
                << "step " << step << ": " << done;
        }
    }
}

} // namespace
