// With 200,000 lines a full redraw of the window should take under 100 ms, a step of a pan no longer, and a cursor
// move, with snaps, a rubber band and a dragged image, under 5 ms, without drawing the entities again.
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

// The same with the grid shown, so fine that it is thinned to a point every few pixels across the whole view.
void fullRedrawWithGrid(benchmark::State& state)
{
    Plan plan(state.range());
    host::setIntegerVariable(L"GRIDMODE", 1);
    host::setPointVariable(L"GRIDUNIT", {kSpacing / 100, kSpacing / 100, 0});
    for ([[maybe_unused]] const auto round : state) {
        plan.view().invalidate();
        plan.view().repaint();
    }
    host::setIntegerVariable(L"GRIDMODE", 0);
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

// A step of a pan with the middle button, the whole plan in sight: the picture follows the mouse by ten pixels, back
// and forth, and is shown at once.
void panStep(benchmark::State& state)
{
    Plan plan(state.range());
    window::DrawingView& view = plan.view();
    const QPointF middle(view.width() / 2.0, view.height() / 2.0);
    const auto send = [&view](QEvent::Type type, const QPointF& at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, view.mapToGlobal(at), Qt::MiddleButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(&view, &event);
    };
    send(QEvent::MouseButtonPress, middle, Qt::MiddleButton);
    int step = 0;
    for ([[maybe_unused]] const auto round : state) {
        send(QEvent::MouseMove, middle + QPointF(step++ % 2 == 0 ? 10 : 0, 0), Qt::MiddleButton);
        view.repaint();
    }
    send(QEvent::MouseButtonRelease, middle, Qt::NoButton);
}

BENCHMARK(fullRedraw)->Arg(200'000)->Unit(benchmark::kMillisecond);
BENCHMARK(fullRedrawWithGrid)->Arg(200'000)->Unit(benchmark::kMillisecond);
BENCHMARK(panStep)->Arg(200'000)->Unit(benchmark::kMillisecond);
BENCHMARK(cursorMove)->Arg(200'000)->Unit(benchmark::kMillisecond);

} // namespace

// Qt's application must be there before any window, and must go after the last one.
int main(int argc, char** argv)
{
    // Offscreen unless another platform is asked for, such as xcb for a window on a display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
