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

#include <functional>
#include <optional>
#include <random>

namespace {

using namespace support;
using namespace testing;

struct FloorNumbers : AreaTest {
    static constexpr const char* kOtherLayer = "面積2";
    // Each new figure stands this far right of the last: rooms of 3640 by 2730 with their dimensions between.
    static constexpr double kSpacing = 5000;
    static constexpr double kWidth = 3640;
    static constexpr double kDepth = 2730;

    // The number after the highest tag of a figure on a layer that is on and thawed, read off every entity of the
    // drawing: what the kept numbers must agree with.
    static std::wstring numberAfterTheTagsShown()
    {
        const CVykLayer layers;
        std::optional<int> highest;
        for (const AcDbObjectId id : entities()) {
            AreaTagRecord tag{kFloorAreaApp};
            LayerStatus status;
            layers.getStatus(AnyText(layerOf(id)).wide.c_str(), status);
            if (tryReadAreaTag(tag, id) && !status.off && !status.frozen)
                highest = std::max(highest.value_or(symbolNumber(tag.value)), symbolNumber(tag.value));
        }
        return std::to_wstring(highest.value_or(0) + 1LL);
    }

    static std::vector<AcDbObjectId> figures() { return entitiesOf(AcDbPolyline::desc()); }

    // An outline given its tag after it is added to model space and before it is first closed.
    static void tagWhileMaking(double x, const std::wstring& number)
    {
        acdbRegApp(kFloorAreaApp);
        auto outline = std::make_unique<AcDbPolyline>();
        for (const double corner : {0.0, kWidth})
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
    constexpr int kSteps = 50;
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
        std::vector<AcDbObjectId> drawn;
        const auto anyFigure = [&] { return drawn[below(drawn.size())]; };

        const auto drawFigure = [&] {
            const std::string typed = below(3) == 0 ? std::to_string(below(40)) : std::string();
            x += kSpacing;
            play("VORNDEFYUKAREC", Point{x, 0}, Point{x + kWidth, 0}, Point{x + kWidth, kDepth},
                 typed.empty() ? Steps{enter} : Steps{typed}, enter);
            return "a figure numbered '" + typed + "'";
        };
        const auto copyFigure = [&] {
            AcDbExtents extents;
            CVykEntity(anyFigure()).getExtents(extents);
            const AcGePoint3d low = extents.minPoint();
            const AcGePoint3d high = extents.maxPoint();
            x += kSpacing;
            play("COPY", "W", Point{low.x - 500, low.y - 1500}, Point{high.x + 500, high.y + 800}, enter,
                 Point{low.x, low.y}, Point{x, 0}, enter);
            return std::string("copied");
        };
        const auto setOtherLayer = [&] {
            const LayerState states[] = {LayerState::Normal, LayerState::Off, LayerState::Frozen};
            const LayerState state = states[below(3)];
            addLayer(kOtherLayer, state);
            return "the other layer made " + std::to_string(static_cast<int>(state));
        };
        const auto saveAndOpen = [&] {
            saveDrawing(tempPath("numbers.dxf"));
            if (below(2) == 0)
                newDrawing();
            openDrawing(tempPath("numbers.dxf"));
            return std::string("saved and opened");
        };
        // Drawing comes first, so that an empty drawing can only be drawn in; undo and redo weigh as much.
        const std::function<std::string()> actions[] = {
            drawFigure,
            drawFigure,
            copyFigure,
            [&] {
                run([&] { CVykEntity(anyFigure()).erase(); });
                return std::string("erased");
            },
            [&] {
                run([&] { CVykEntity(anyFigure()).setLayer(AnyText(kOtherLayer).wide.c_str()); });
                return std::string("moved to the other layer");
            },
            [&] {
                const CString number = std::to_wstring(below(60)).c_str();
                run([&] { writeAreaTag({kFloorAreaApp, number}, anyFigure()); });
                return std::string("renumbered");
            },
            setOtherLayer,
            [&] {
                x += kSpacing;
                run([&] { tagWhileMaking(x, std::to_wstring(below(60))); });
                return std::string("a figure tagged while it is made");
            },
            [&] {
                play("U");
                return std::string("undone");
            },
            [&] {
                play("REDO");
                return std::string("redone");
            },
            saveAndOpen,
        };
        constexpr std::size_t kDrawingActions = 2;
        for (int step = 0; step < kSteps; ++step) {
            drawn = figures();
            const std::string done = actions[below(drawn.empty() ? kDrawingActions : std::size(actions))]();
            ASSERT_EQ(nextFreeTagNumber(kFloorAreaApp).str(), numberAfterTheTagsShown())
                << "step " << step << ": " << done;
        }
    }
}

} // namespace
