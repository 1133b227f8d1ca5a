/*
 * Draws each segment as soon as its end is given, so finished lines stay when the command ends.
 * `points` holds one entry more than `drawn`, and the two grow and shrink together; that keeps
 * points.back() valid as the start of the next segment, even after every line has been undone.
 */
#include "commands/Bodies.h"

#include "database/Access.h"
#include "editor/Asking.h"
#include "editor/Drawing.h"

#include <host/Curves.h>
#include <host/Database.h>

#include <memory>

namespace host::commands {
namespace {

AcDbObjectId addLine(const AcGePoint3d& start, const AcGePoint3d& end)
{
    auto line = std::make_unique<AcDbLine>(start, end);
    line->setDatabaseDefaults(&drawing());
    const AcDbObjectId id = appendEntity(drawing().currentSpaceId(), std::move(line));
    if (id.isNull())
        throw CommandFailure(L"線分を描けません");
    return id;
}

} // namespace

/// Lines from point to point, each an entity of its own, until Enter. Undo takes back the last one, Close joins the
/// last point to the first.
Task<> line()
{
    const Reply first = co_await Question(PromptKind::Point, L"\n1 点目を指定: ");
    if (first.kind != Reply::Kind::Point)
        co_return;
    std::vector<AcDbObjectId> drawn;
    std::vector<AcGePoint3d> points{first.point};
    for (;;) {
        // Closing takes two segments, that is three points; after only one, Close would run
        // straight back over it.
        const bool closes = drawn.size() >= 2;
        const Reply next =
            co_await Question(PromptKind::Point, closes ? L"\n次の点を指定 または [閉じる(C)/元に戻す(U)]: "
                                                        : L"\n次の点を指定 または [元に戻す(U)]: ")
                .from(points.back())
                .orKeywords(closes ? L"Close Undo" : L"Undo");
        if (next.kind == Reply::Kind::Point) {
            // The point is refused before anything is stored, so both lists still match when the
            // question is repeated.
            if (next.point.isEqualTo(points.back())) {
                acutPrintf(L"\n長さ 0 の線分は描けません");
                continue;
            }
            drawn.push_back(addLine(points.back(), next.point));
            points.push_back(next.point);
        } else if (next.is(L"Undo")) {
            if (drawn.empty()) {
                acutPrintf(L"\n元に戻す線分はありません");
                continue;
            }
            eraseObject(drawn.back());
            drawn.pop_back();
            points.pop_back();
            // The last point would otherwise stay at the end of the line just erased.
            lastPoint() = points.back();
        } else {
            // Enter arrives here too, and ends the command without a closing line.
            if (next.is(L"Close"))
                addLine(points.back(), points.front());
            co_return;
        }
    }
}

} // namespace host::commands
