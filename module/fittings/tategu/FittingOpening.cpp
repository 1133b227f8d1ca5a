// Where a fitting lies on its wall, and how the wall is opened for it.
#include "fittings/tategu/CcmdTategu.h"

#include "base/Tolerance.h"
#include "common/drawing/LockedLayers.h"
#include "fittings/tategu/PlanVectors.h"
#include "wrap/curves/CVykArc.h"
#include "wrap/curves/CVykLine.h"
#include "wrap/geometry/CVykGeo.h"
#include "wrap/geometry/PlaneGeometry.h"

#include <host/Curves.h>

#include <array>
#include <cmath>
#include <numbers>
#include <optional>

// The two picked wall lines, and for arcs the circle midway between them.
struct CcmdTategu::WallPair {
    std::array<CVykCurve, 2> lines;
    bool isArc = false;
    AcGePoint3d centre;
    double radius = 0;
    AcGeVector3d direction; // of the first line, from its start
};

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

AcGePoint3d pointAtAngle(const AcGePoint3d& centre, double radius, double angle)
{
    return centre + AcGeVector3d(std::cos(angle), std::sin(angle), 0) * radius;
}

// Where the ray from the centre through `through` meets the middle circle.
std::optional<AcGePoint3d> rayOnCircle(const AcGePoint3d& centre, double radius, const AcGePoint3d& through)
{
    const AcGeVector3d ray = flat(through - centre);
    const AcGePoint3d meeting = centre + unit(ray) * radius;
    if (ray.dotProduct(meeting - centre) < g_dTolerance)
        return std::nullopt;
    return meeting;
}

// The crossing of the line through `base` (along `direction`) with the wall line itself. Of two on an arc the one
// nearer the base counts, the second when both are as near; a crossing beyond the centre belongs to the far side of
// the wall, not to this opening.
std::optional<AcGePoint3d> wallFoot(const CVykCurve& wallLine, const CcmdTategu::WallPair& walls,
                                    const AcGePoint3d& base, const AcGeVector3d& direction)
{
    AcDbXline across(base, direction);
    AcGePoint3dArray crossings;
    if (failed(wallLine.intersectWithEntity(&across, crossings, AcDb::kOnBothOperands)))
        return std::nullopt;
    if (walls.isArc) {
        const AcGeVector3d towardsBase = flat(base - walls.centre);
        for (int i = crossings.length() - 1; i >= 0; --i) {
            if (towardsBase.dotProduct(crossings[i] - walls.centre) <= 0)
                crossings.removeAt(i);
        }
    }
    if (crossings.length() == 1)
        return crossings[0];
    if (walls.isArc && crossings.length() == 2) {
        const double first = (crossings[0] - base).convert2d().length();
        const double second = (crossings[1] - base).convert2d().length();
        return second <= first ? crossings[1] : crossings[0];
    }
    return std::nullopt;
}

// Leaves the pieces of the wall line outside the opening between its two feet.
void cutWallLine(const CVykCurve& wallLine, const AcGePoint3d& foot1, const AcGePoint3d& foot2)
{
    double a = 0, b = 0;
    AcGePoint3d start, end;
    if (failed(wallLine.getParamAtPoint(foot1, a)) || failed(wallLine.getParamAtPoint(foot2, b)) ||
        failed(wallLine.getStartPoint(start)) || failed(wallLine.getEndPoint(end)))
        return;
    AcGePoint3dArray cuts;
    cuts.append(foot1);
    cuts.append(foot2);
    cuts.append(start);
    cuts.append(end);
    CVykGeo::removeDuplicatePoints(cuts);
    wallLine.sortPointsByDistance(cuts, /*increasing=*/true);

    AcDbObjectIdArray pieceIds;
    if (failed(CVykGeo::splitCurveAtPoints(wallLine.id(), cuts, pieceIds)))
        return;
    const double low = std::min(a, b), high = std::max(a, b);
    for (const AcDbObjectId pieceId : pieceIds) {
        CVykCurve piece;
        AcGePoint3d middle;
        double x = 0;
        if (failed(piece.attach(pieceId)) || failed(piece.getMidPoint(middle)) ||
            failed(wallLine.getParamAtPoint(middle, x)))
            continue;
        if (low <= x - g_dTolerance && high >= x + g_dTolerance)
            piece.erase();
    }
    CVykCurve(wallLine.id()).erase();
}

void addJamb(const AcGePoint3d& from, const AcGePoint3d& to, const CVykEntity& wallLine)
{
    CVykLine jamb;
    jamb.setStartPoint(from);
    jamb.setEndPoint(to);
    if (succeeded(jamb.create()))
        jamb.setPropertiesFrom(wallLine);
}

} // namespace

bool CcmdTategu::openWallPair(const AcDbObjectIdArray& wallIds, WallPair& walls) const
{
    if (failed(walls.lines[0].attach(wallIds[0])) || failed(walls.lines[1].attach(wallIds[1]))) {
        showMessage(L"\n選択された壁ラインが不正です。", /*inBox=*/false);
        return false;
    }
    CVykArc arcs[2];
    if (succeeded(arcs[0].attach(wallIds[0]))) {
        if (failed(arcs[1].attach(wallIds[1])))
            return false;
        walls.isArc = true;
        walls.centre = arcs[0].center();
        walls.radius = (arcs[0].radius() + arcs[1].radius()) * 0.5;
        return true;
    }
    double start = 0;
    return succeeded(walls.lines[0].getStartParam(start)) &&
           succeeded(walls.lines[0].getFirstDerivAtParam(start, walls.direction));
}

bool CcmdTategu::computeOpening(const AcGePoint3d& point, const AcGePoint3d& direction,
                                const AcDbObjectIdArray& wallIds, AcGePoint3d& end1, AcGePoint3d& end2) const
{
    if (wallIds.length() != 2) {
        // A direction point on the insertion point gives no direction.
        const AcGeVector3d along = flat(direction - point);
        if (along.length() <= g_dTolerance)
            return false;
        end1 = point;
        end2 = point + unit(along) * m_width;
        return true;
    }

    WallPair walls;
    if (!openWallPair(wallIds, walls))
        return false;
    // Wall lines that cannot be cut would stay whole under their own pieces.
    if (m_envelopeFlag && refuseLockedObjects(wallIds))
        return false;

    // The fitting's ends, still off the wall lines, and the way along the wall.
    AcGePoint3d f1, f2;
    AcGeVector3d v;
    const bool centred = m_createType == static_cast<int>(FittingBase::Centre);
    if (!walls.isArc) {
        v = flat(walls.direction);
        if (centred) {
            f1 = point - unit(v) * (m_width / 2);
            f2 = point + unit(v) * (m_width / 2);
        } else {
            if (v.dotProduct(direction - point) <= -g_dTolerance)
                v = -v;
            f1 = point;
            f2 = point + unit(v) * m_width;
        }
    } else {
        const auto onMiddle = rayOnCircle(walls.centre, walls.radius, point);
        if (!onMiddle)
            return false;
        if (centred) {
            v = perp(*onMiddle - walls.centre);
            f1 = *onMiddle + unit(v) * (m_width / 2);
            f2 = *onMiddle - unit(v) * (m_width / 2);
        } else {
            int count = 0;
            std::array<PlanePoint, 2> meetings;
            intersectCircles2d(walls.centre.x, walls.centre.y, walls.radius, onMiddle->x, onMiddle->y, m_width, count,
                               meetings);
            if (count == 0)
                return false;
            AcGePoint3d nearest(meetings[0].x, meetings[0].y, onMiddle->z);
            for (int i = 1; i < count; ++i) {
                const AcGePoint3d other(meetings[i].x, meetings[i].y, onMiddle->z);
                if ((other - direction).convert2d().length() <=
                    (nearest - direction).convert2d().length() - g_dTolerance)
                    nearest = other;
            }
            f1 = *onMiddle;
            f2 = nearest;
            v = flat(f1 - f2);
        }
    }

    // Where the perpendiculars at both ends cross the two wall lines; all four must exist before anything changes.
    const AcGeVector3d across = perp(v);
    const auto a1 = wallFoot(walls.lines[0], walls, f1, across);
    const auto b1 = wallFoot(walls.lines[1], walls, f1, across);
    const auto a2 = wallFoot(walls.lines[0], walls, f2, across);
    const auto b2 = wallFoot(walls.lines[1], walls, f2, across);
    if (!a1 || !b1 || !a2 || !b2)
        return false;

    addJamb(*a1, *b1, walls.lines[0]);
    addJamb(*a2, *b2, walls.lines[0]);
    end1 = CVykGeo::midPoint(*a1, *b1, /*flat=*/false);
    end2 = CVykGeo::midPoint(*a2, *b2, /*flat=*/false);

    if (m_envelopeFlag) {
        cutWallLine(walls.lines[0], *a1, *a2);
        cutWallLine(walls.lines[1], *b1, *b2);
    }
    return true;
}

bool CcmdTategu::computeOffsetPoint(const AcGePoint3d& base, const AcGePoint3d& direction,
                                    const AcDbObjectIdArray& wallIds, AcGePoint3d& point, AcGePoint3d& towards) const
{
    const AcGeVector3d wanted = flat(direction - base);
    if (wallIds.length() != 2) {
        point = base + unit(wanted) * m_offset;
        towards = base + unit(wanted) * (m_offset + m_width);
        return true;
    }

    WallPair walls;
    if (!openWallPair(wallIds, walls))
        return false;

    if (!walls.isArc) {
        AcGePoint3d start;
        if (failed(walls.lines[0].getStartPoint(start)))
            return false;
        AcGeVector3d u = unit(walls.direction);
        const AcGePoint3d foot = start + u * u.dotProduct(flat(base - start));
        if (u.dotProduct(wanted) < -g_dTolerance)
            u = -u;
        point = foot + u * m_offset;
        towards = point + u * wanted.length();
        return true;
    }

    // Arc lengths along the middle circle, counted counter-clockwise from its angle 0, and wrapped round it.
    const auto onMiddle = rayOnCircle(walls.centre, walls.radius, base);
    if (!onMiddle)
        return false;
    const double radius = walls.radius;
    double angle = 0;
    CVykGeo::getAngle(walls.centre, *onMiddle, angle);
    double s = angle * radius;
    const double circumference = kTwoPi * radius;
    const bool forwards = wanted.dotProduct(perp(*onMiddle - walls.centre)) >= -g_dTolerance;
    const auto step = [&] {
        if (forwards) {
            s += m_offset;
            if (s >= circumference + g_dTolerance)
                s -= circumference;
        } else {
            s -= m_offset;
            if (s <= -g_dTolerance)
                s += circumference;
        }
    };
    step();
    point = pointAtAngle(walls.centre, radius, s / radius);
    step();
    towards = pointAtAngle(walls.centre, radius, s / radius);
    return true;
}
