// With 200,000 lines a full redraw of the window should take under 100 ms, and a cursor move, with snaps, a rubber band
// and a dragged image, under 5 ms, without drawing the entities again.
#include "window/Window.h"
#include "database/Access.h"
#include "editor/Drawing.h"
#include "editor/Host.h"
#include "editor/Screen.h"
#include "editor/SystemVariables.h"
#include "window/DrawingView.h"

#include <host/Blocks.h>
#include <host/Curves.h>
#include <host/Database.h>

#include <QApplication>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

namespace {

constexpr double kSpacing = 1000;
constexpr int kAllSnaps = host::kEndSnap | host::kMiddleSnap | host::kCentreSnap | host::kIntersectionSnap;

// Short lines, as dense as a plan's, all of them in sight.
struct Plan {
    window::Window window;
    host::Host host{window};

    explicit Plan(std::int64_t lines)
    {
        std::mt19937 random(1);
        std::uniform_real_distribution<double> coordinate(0, kSpacing * std::sqrt(static_cast<double>(lines)));
        const AcDbObjectId space = host::drawing().modelSpaceId();
        for (std::int64_t count = 0; count < lines; ++count) {
            const AcGePoint3d start(coordinate(random), coordinate(random), 0);
            host::appendEntity(space,
                               std::make_unique<AcDbLine>(start, start + AcGeVector3d(kSpacing, kSpacing / 2, 0)));
        }
        window.show();
        QApplication::processEvents();
        host::zoomToExtents();
        view().repaint();
    }

    window::DrawingView& view() { return window.drawingView(); }
};

void fullRedraw(benchmark::State& state)
{
    Plan plan(state.range());
    for ([[maybe_unused]] const auto round : state) {
        plan.view().invalidate();
        plan.view().repaint();
    }
}

// Back and forth over the plan's middle, where the snaps have most to look at, dragging a thousand of its lines.
void cursorMove(benchmark::State& state)
{
    constexpr std::size_t kDragged = 1000;
    Plan plan(state.range());
    host::setIntegerVariable(L"OSMODE", kAllSnaps);
    host::Preview& preview = host::overlay().preview;
    const AcDbBlockTableRecord& space = *host::peek<AcDbBlockTableRecord>(host::drawing().modelSpaceId());
    const std::vector<AcDbObjectId> all = space.entityIds();
    preview.dragged.assign(all.begin(), all.begin() + kDragged);
    const QPointF middle(plan.view().width() / 2.0, plan.view().height() / 2.0);
    plan.view().setPrompt({host::PromptKind::Point, {}, host::RubberBand::Line, plan.view().pointAt(middle)});
    plan.view().repaint();
    const int rendersBefore = plan.view().renders();
    int step = 0;
    for ([[maybe_unused]] const auto round : state) {
        const QPointF at = middle + QPointF(step % 40, step % 30);
        ++step;
        QMouseEvent move(QEvent::MouseMove, at, plan.view().mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&plan.view(), &move);
        preview.transform = AcGeMatrix3d::translation(host::cursor().asVector());
        plan.view().repaint();
    }
    preview = {};
    if (plan.view().renders() != rendersBefore)
        state.SkipWithError("a cursor move drew the entities again");
}

BENCHMARK(fullRedraw)->Arg(200'000)->Unit(benchmark::kMillisecond);
BENCHMARK(cursorMove)->Arg(200'000)->Unit(benchmark::kMillisecond);

} // namespace

// Qt's application must be there before any window, and must go after the last one.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
