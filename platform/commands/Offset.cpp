/*
 * Offsets picked curves by a remembered distance towards a given side. Each round asks for a curve
 * and a point, works out on which side of the curve the point lies, and from that chooses the sign
 * of the distance passed to getOffsetCurves.
 */
#include "commands/Bodies.h"

#include "database/Access.h"
#include "editor/Drawing.h"

#include <host/Curves.h>
#include <host/Database.h>

namespace host::commands {
namespace {

bool liesLeftOf(const AcDbCurve& curve, const AcGePoint3d& point)
{
    AcGePoint3d closest;
    AcGeVector3d direction;
    // Without a closest point or a direction there is no side to work out, and left is assumed.
    if (curve.getClosestPointTo(point, closest) != Acad::eOk || curve.getFirstDeriv(closest, direction) != Acad::eOk)
        return true;
    const AcGeVector3d towards = point - closest;
    // The sign of the cross product in XY tells the side. For direction (1, 0) and a point 2 above
    // the curve it is 1 * 2 - 0 * 0 = 2, so the point lies to the left.
    return direction.x * towards.y - direction.y * towards.x > 0;
}

// A positive distance goes to the left of a curve's way, but outwards from an arc or a circle.
std::vector<std::unique_ptr<AcDbCurve>> offsetsTowards(const AcDbCurve& source, double distance,
                                                       const AcGePoint3d& side)
{
    const bool positiveIsLeft = !AcDbCircularCurve::cast(&source);
    AcDbVoidPtrArray made;
    // The distance stays positive when the point is on the side that positive means. A point
    // outside a counterclockwise circle lies to the right, false equals false, and the circle
    // grows; a point inside gives -distance.
    if (source.getOffsetCurves(liesLeftOf(source, side) == positiveIsLeft ? distance : -distance, made) != Acad::eOk)
        made.removeAll();
    // The bare pointers get owners here, so pieces that the caller doesn't append are deleted.
    std::vector<std::unique_ptr<AcDbCurve>> curves;
    for (void* const piece : made)
        curves.emplace_back(static_cast<AcDbCurve*>(piece));
    return curves;
}

Task<AcDbObjectId> askForCurve()
{
    for (;;) {
        const Reply pick =
            co_await Question(PromptKind::Entity, L"\nオフセットするオブジェクトを選択 または [終了(E)] <終了>: ")
                .orKeywords(L"Exit");
        // Enter and Exit both come back as something other than entities, and the null id ends the
        // command.
        if (pick.kind != Reply::Kind::Entities)
            co_return AcDbObjectId();
        if (!pick.entities.empty() && peek<AcDbCurve>(pick.entities.front()))
            co_return pick.entities.front();
        if (isCommandDriven())
            throw CommandFailure(L"オフセットできるオブジェクトではありません");
        acutPrintf(L"\nオフセットできるオブジェクトではありません");
    }
}

double& remembered()
{
    // Being static, the distance lasts from one run to the next, starting at 1; Enter at the
    // distance prompt leaves it unchanged.
    static double distance = 1;
    return distance;
}

} // namespace

/// Offsets curves by one distance, each towards a point, until Enter or E. The results take the source's properties;
/// an offset that would come to nothing makes no entity.
Task<> offset()
{
    const Reply distance =
        co_await Question(PromptKind::Distance, format(L"\nオフセット距離を指定 <%g>: ", remembered()))
            .withFlags(RSG_NOZERO | RSG_NONEG);
    if (distance.kind == Reply::Kind::Number)
        remembered() = distance.number;
    for (;;) {
        const AcDbObjectId id = co_await askForCurve();
        if (id.isNull())
            co_return;
        const Reply side = co_await Question(PromptKind::Point, L"\nオフセットする側の点を指定: ").required();
        // The curve is looked up after the wait, not before, as it may be gone by then; if so, the
        // next curve is asked for.
        const auto* const source = peek<AcDbCurve>(id);
        if (!source)
            continue;
        for (std::unique_ptr<AcDbCurve>& made : offsetsTowards(*source, remembered(), side.point)) {
            made->setPropertiesFrom(source);
            appendEntity(source->blockId(), std::move(made));
        }
    }
}

} // namespace host::commands
