#include "commands/Bodies.h"

#include "database/Access.h"
#include "editor/Asking.h"
#include "editor/Drawing.h"
#include "editor/Screen.h"

#include <host/Database.h>
#include <host/Polylines.h>

#include <cmath>
#include <memory>
#include <numbers>

namespace host::commands {
namespace {

struct Vertex {
    AcGePoint2d point;
    double bulge = 0; ///< of the segment that starts here
};

AcGePoint2d flat(const AcGePoint3d& point)
{
    return {point.x, point.y};
}

AcGePoint3d spatial(const AcGePoint2d& point)
{
    return {point.x, point.y, 0};
}

AcGeVector2d turned(const AcGeVector2d& vector, double angle)
{
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);
    return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

/// The way the path goes at its last point: along its last segment, or along X before there is one.
AcGeVector2d directionAtEnd(const std::vector<Vertex>& path)
{
    if (path.size() < 2)
        return {1, 0};
    const Vertex& start = path[path.size() - 2];
    // A segment's end tangent is its chord turned by half its included angle, which is four times atan(bulge).
    return turned(path.back().point - start.point, 2 * std::atan(start.bulge)).normal();
}

/// The bulge of the arc that leaves `from` along `direction` and ends at `to`; nothing when no arc can, because `to`
/// lies straight behind or on `from`.
std::optional<double> tangentBulge(const AcGeVector2d& direction, const AcGePoint2d& from, const AcGePoint2d& to)
{
    const AcGeVector2d chord = to - from;
    if (chord.isZeroLength())
        return std::nullopt;
    // The chord leaves the tangent at half the included angle.
    const double turn = std::atan2(direction.crossProduct(chord), direction.dotProduct(chord));
    constexpr double kStraightBehind = 1e-9;
    if (std::numbers::pi - std::abs(turn) < kStraightBehind)
        return std::nullopt;
    return std::tan(turn / 2);
}

/// The drawing's polyline, made once the path has a segment and kept equal to it, as the path grows and shrinks.
class Shown {
public:
    void follow(const std::vector<Vertex>& path, bool closed)
    {
        if (path.size() < 2) {
            if (!m_id.isNull())
                eraseObject(std::exchange(m_id, {}));
            return;
        }
        if (m_id.isNull()) {
            auto made = std::make_unique<AcDbPolyline>();
            made->setDatabaseDefaults(&drawing());
            m_id = appendEntity(drawing().currentSpaceId(), std::move(made));
            if (m_id.isNull())
                throw CommandFailure(L"ポリラインを描けません");
        }
        const Opened<AcDbPolyline> polyline(m_id, AcDb::kForWrite);
        if (!polyline)
            throw CommandFailure(L"ポリラインを描けません");
        const auto count = static_cast<int>(path.size());
        while (static_cast<int>(polyline->numVerts()) > count)
            polyline->removeVertexAt(static_cast<int>(polyline->numVerts()) - 1);
        if (const auto kept = static_cast<int>(polyline->numVerts()); kept > 0)
            polyline->setBulgeAt(kept - 1, path[kept - 1].bulge);
        for (auto index = static_cast<int>(polyline->numVerts()); index < count; ++index)
            polyline->addVertexAt(index, path[index].point, path[index].bulge);
        polyline->setClosed(closed);
    }

private:
    AcDbObjectId m_id;
};

enum class Mode { Straight, Arc };

Question nextPointQuestion(Mode mode, bool closes)
{
    if (mode == Mode::Straight) {
        return Question(PromptKind::Point, closes ? L"\n次の点を指定 または [円弧(A)/閉じる(C)/元に戻す(U)]: "
                                                  : L"\n次の点を指定 または [円弧(A)/元に戻す(U)]: ")
            .orKeywords(closes ? L"Arc Close Undo" : L"Arc Undo");
    }
    return Question(PromptKind::Point, closes ? L"\n円弧の終点を指定 または [直線(L)/閉じる(C)/元に戻す(U)]: "
                                              : L"\n円弧の終点を指定 または [直線(L)/元に戻す(U)]: ")
        .orKeywords(closes ? L"Line Close Undo" : L"Line Undo");
}

// The bulge of the segment from the path's end to `end`; nothing, and the user told why, when there can be none.
std::optional<double> bulgeOfNext(Mode mode, const std::vector<Vertex>& path, const AcGePoint2d& end, bool closing)
{
    if (mode == Mode::Arc) {
        const std::optional<double> arc = tangentBulge(directionAtEnd(path), path.back().point, end);
        if (!arc)
            acutPrintf(L"\nその点へは前の線分に接する円弧を描けません");
        return arc;
    }
    if (!closing && end.isEqualTo(path.back().point)) {
        acutPrintf(L"\n長さ 0 の線分は描けません");
        return std::nullopt;
    }
    return 0.0;
}

// False, and the user told, when there is no segment to take back.
bool takeBackLastSegment(std::vector<Vertex>& path)
{
    if (path.size() < 2) {
        acutPrintf(L"\n元に戻す線分はありません");
        return false;
    }
    path.pop_back();
    path.back().bulge = 0;
    lastPoint() = spatial(path.back().point);
    return true;
}

} // namespace

/// A polyline of straight and arc segments, until Enter. An arc leaves tangent to the segment before it; Undo takes
/// back the last segment, Close ends with a segment back to the start.
Task<> polyline()
{
    const Reply first = co_await Question(PromptKind::Point, L"\n始点を指定: ");
    if (first.kind != Reply::Kind::Point)
        co_return;
    std::vector<Vertex> path{{flat(first.point)}};
    Shown shown;
    Mode mode = Mode::Straight;
    AcDbPolyline arcPreview;
    const auto previewArcTo = [&](const AcGePoint3d& cursor) {
        overlay().preview.entity = nullptr;
        const auto bulge = tangentBulge(directionAtEnd(path), path.back().point, flat(cursor));
        if (!bulge)
            return;
        arcPreview.reset(false, 0);
        arcPreview.addVertexAt(0, path.back().point, *bulge);
        arcPreview.addVertexAt(1, flat(cursor));
        overlay().preview.entity = &arcPreview;
    };

    for (;;) {
        const bool closes = path.size() >= (mode == Mode::Arc ? 2U : 3U);
        Question question = nextPointQuestion(mode, closes);
        question.from(spatial(path.back().point));
        if (mode == Mode::Arc)
            question.tracking(previewArcTo);
        const Reply next = co_await question;

        if (next.is(L"Arc") || next.is(L"Line")) {
            mode = next.is(L"Arc") ? Mode::Arc : Mode::Straight;
            continue;
        }
        if (next.is(L"Undo")) {
            if (!takeBackLastSegment(path))
                continue;
        } else if (next.kind == Reply::Kind::Point || next.is(L"Close")) {
            const bool closing = next.kind != Reply::Kind::Point;
            const AcGePoint2d end = closing ? path.front().point : flat(next.point);
            const std::optional<double> bulge = bulgeOfNext(mode, path, end, closing);
            if (!bulge)
                continue;
            path.back().bulge = *bulge;
            if (closing) {
                shown.follow(path, true);
                co_return;
            }
            path.push_back({end});
        } else {
            co_return;
        }
        shown.follow(path, false);
    }
}

} // namespace host::commands
