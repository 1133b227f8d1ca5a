// Lines, rays and infinite lines.
#include "database/GroupCodes.h"
#include "database/Primitives.h"
#include "geometry/Chain.h"

#include <host/Curves.h>

using Acad::ErrorStatus;
using host::Chain;
using host::Segment;

HOST_DEFINE_CLASS(AcDbLine, AcDbCurve, L"LINE");
HOST_DEFINE_ABSTRACT_CLASS(AcDbEndlessLine, AcDbCurve);
HOST_DEFINE_CLASS(AcDbRay, AcDbEndlessLine, L"RAY");
HOST_DEFINE_CLASS(AcDbXline, AcDbEndlessLine, L"XLINE");

Chain AcDbLine::chain() const
{
    return Chain::of(Segment::line(start_, end_));
}

ErrorStatus AcDbLine::setSegment(int, const Segment& segment)
{
    const ErrorStatus status = setStartPoint(segment.start());
    return status == Acad::eOk ? setEndPoint(segment.end()) : status;
}

void AcDbLine::describe(host::GroupFiler& filer)
{
    AcDbCurve::describe(filer);
    filer.subclass(L"AcDbLine");
    describeThickness(filer);
    filer.field(10, start_);
    filer.field(11, end_);
    describeNormal(filer);
}

// Most of a plan is lines, so they do without a chain here.
void AcDbLine::draw(host::Canvas& canvas) const
{
    canvas.line(start_, end_);
}

ErrorStatus AcDbEndlessLine::setUnitDir(const AcGeVector3d& direction)
{
    return direction.isZeroLength() ? Acad::eInvalidInput : assign(direction_, direction.normal());
}

ErrorStatus AcDbEndlessLine::setSegment(int, const Segment& segment)
{
    const ErrorStatus status = setUnitDir(segment.derivativeAt(0));
    return status == Acad::eOk ? setBasePoint(segment.start()) : status;
}

void AcDbEndlessLine::describeBaseAndDirection(host::GroupFiler& filer)
{
    filer.field(10, base_);
    filer.field(11, direction_);
    if (filer.reading() && !direction_.isEqualTo(direction_.normal()))
        direction_.normalize();
}

Chain AcDbRay::chain() const
{
    return Chain::of(Segment::ray(basePoint(), unitDir()));
}

void AcDbRay::describe(host::GroupFiler& filer)
{
    AcDbCurve::describe(filer);
    filer.subclass(L"AcDbRay");
    describeBaseAndDirection(filer);
}

Chain AcDbXline::chain() const
{
    return Chain::of(Segment::infiniteLine(basePoint(), unitDir()));
}

void AcDbXline::describe(host::GroupFiler& filer)
{
    AcDbCurve::describe(filer);
    filer.subclass(L"AcDbXline");
    describeBaseAndDirection(filer);
}
