/*
 * Prompts for the points of an arc and returns the arc with a flag for the way it was entered. Two
 * points come from prompts and the third from a jig, and every method ends in one construction
 * from start, end and a point between. Giving up at any step yields an entry with a null arc.
 */
#include "walls/wall/ArcInput.h"

#include "common/geometry/Shapes.h"
#include "common/input/Prompts.h"
#include "common/jigs/ArcJigs.h"
#include "wrap/editor/CVykUI.h"
#include "wrap/geometry/CVykGeo.h"

namespace {

bool startsAtPoint(const AcDbCurve* pCurve, const AcGePoint3d& point)
{
    AcGePoint3d start;
    return pCurve && pCurve->getStartPoint(start) == Acad::eOk && CVykGeo::isEqualPoint(start, point);
}

EnteredArc arcThrough(const AcGePoint3d& start, const AcGePoint3d& end, const AcGePoint3d& through)
{
    EnteredArc entered{makeArcThroughPoint(start, end, through)};
    // Arc from (1, 0) to (0, 1) bulging outward starts at the entered start, so this is true; with
    // the ends entered the other way round it is false. A null arc gives false too.
    entered.isReverse = startsAtPoint(entered.pArc.get(), start);
    return entered;
}

bool inputTwoPoints(const wchar_t* secondPrompt, AcGePoint3d& start, AcGePoint3d& second)
{
    return askPoint(L"\n円弧の始点を指定して下さい", start) && askPointFrom(start, secondPrompt, second);
}

bool inputArcEnds(AcGePoint3d& start, AcGePoint3d& end)
{
    return inputTwoPoints(L"\n円弧の終点を指定して下さい", start, end);
}

EnteredArc inputArcThreePoints()
{
    AcGePoint3d start, second;
    if (!inputTwoPoints(L"\n円弧の2点目を指定して下さい", start, second))
        return {};
    CclsJigArcThreePoint jig(start, second);
    // Here the second prompt gave the point to pass through and the jig gives the end, hence the
    // order of the arguments.
    return jig.start() == AcEdJig::kNormal ? arcThrough(start, jig.getEndPoint(), second) : EnteredArc();
}

// The two ends, and then the shape by dragging.
template <class Jig>
EnteredArc inputArcBetweenEnds()
{
    AcGePoint3d start, end, middle;
    if (!inputArcEnds(start, end))
        return {};
    Jig jig(start, end);
    return jig.start() == AcEdJig::kNormal && jig.getMidPoint(middle) ? arcThrough(start, end, middle) : EnteredArc();
}

} // namespace

EnteredArc inputArc(ArcMethod method)
{
    switch (method) {
    case ArcMethod::ThreePoints:
        return inputArcThreePoints();
    case ArcMethod::Bulge:
        return inputArcBetweenEnds<CclsJigArcBulge>();
    case ArcMethod::Direction:
        return inputArcBetweenEnds<CclsJigArcDir>();
    }
    return {};
}
