// What a curve answers about its points, parameters and lengths.
#include "geometry/Chain.h"

#include <host/Curves.h>

using Acad::ErrorStatus;

namespace {

// Callers test each coordinate against the point tolerance, and then expect their point to be found.
constexpr double kLocatingTolerance = 10 * host::kPointTolerance;
constexpr double kPositionTolerance = 1e-12;

// The same place within one round of a closed curve.
double wrapped(double value, double period)
{
    return period > 0 ? value - period * std::floor(value / period) : 0;
}

} // namespace

// Translates between the caller's ways of naming a place on the curve and positions on its chain.
class AcDbCurve::Path {
public:
    struct Place {
        ErrorStatus status = Acad::eOk;
        double position = 0;
    };

    explicit Path(const AcDbCurve& curve) : chain(curve.chain()), params_(curve.paramScale()) {}

    Place atEnd(bool start) const
    {
        if (chain.isEmpty())
            return {Acad::eDegenerateGeometry};
        const double position = start ? chain.startPosition() : chain.endPosition();
        return std::isinf(position) ? Place{Acad::eNotApplicable} : Place{Acad::eOk, position};
    }

    Place atParam(double param) const
    {
        if (chain.isEmpty())
            return {Acad::eDegenerateGeometry};
        const double position = params_.scale > 0 ? (param - params_.origin) / params_.scale : param - params_.origin;
        const double inside = std::clamp(position, chain.startPosition(), chain.endPosition());
        if (std::abs(position - inside) <= kPositionTolerance)
            return {Acad::eOk, inside};
        if (chain.closed && std::isfinite(position))
            return {Acad::eOk, wrapped(position, chain.count())};
        return host::coincide(chain.pointAt(inside), chain.pointAt(position)) && std::abs(position - inside) < 1
                   ? Place{Acad::eOk, inside}
                   : Place{Acad::eInvalidInput};
    }

    Place atDistance(double distance) const
    {
        if (chain.isEmpty())
            return {Acad::eDegenerateGeometry};
        const bool before = chain.segments.front().hasStart() && distance < -host::kPointTolerance;
        const bool beyond = chain.segments.back().hasEnd() && distance > chain.length() + host::kPointTolerance;
        if (!std::isfinite(distance) || ((before || beyond) && !chain.closed))
            return {Acad::eInvalidInput};
        return {Acad::eOk, chain.positionAtLength(before || beyond ? wrapped(distance, chain.length()) : distance)};
    }

    Place atPoint(const AcGePoint3d& point) const
    {
        if (chain.isEmpty())
            return {Acad::eDegenerateGeometry};
        const double position = chain.closestPosition(point);
        const bool isOn = chain.pointAt(position).distanceTo(point) <= kLocatingTolerance + host::roundingAt(point);
        return {isOn ? Acad::eOk : Acad::ePointNotOnEntity, position};
    }

    ErrorStatus param(Place place, double& param) const
    {
        return answer(place, param, [&] { return params_.origin + place.position * params_.scale; });
    }

    ErrorStatus point(Place place, AcGePoint3d& point) const
    {
        return answer(place, point, [&] { return chain.pointAt(place.position); });
    }

    ErrorStatus distance(Place place, double& distance) const
    {
        return answer(place, distance, [&] { return chain.lengthTo(place.position); });
    }

    ErrorStatus firstDerivative(Place place, AcGeVector3d& vector) const
    {
        return answer(place, vector, [&] { return chain.derivativeAt(place.position) / derivativeScale(); });
    }

    ErrorStatus secondDerivative(Place place, AcGeVector3d& vector) const
    {
        return answer(place, vector,
                      [&] { return chain.secondDerivativeAt(place.position) / std::pow(derivativeScale(), 2); });
    }

    template <class Cuts, class Locate>
    ErrorStatus split(const AcDbCurve& curve, const Cuts& cuts, Locate locate, AcDbVoidPtrArray& pieces) const
    {
        if (chain.isEmpty())
            return Acad::eDegenerateGeometry;
        std::vector<double> positions;
        for (const auto& cut : cuts) {
            const Place place = (this->*locate)(cut);
            if (place.status != Acad::eOk)
                return place.status;
            positions.push_back(place.position);
        }

        const std::vector<host::Stretch> stretches = chain.cutAt(std::move(positions));
        for (const host::Stretch& stretch : stretches)
            curve.handOut(curve.pieceOf(chain, stretch), pieces);
        return stretches.empty() ? Acad::eDegenerateGeometry : Acad::eOk;
    }

    const host::Chain chain;

private:
    template <class Value, class Compute>
    static ErrorStatus answer(Place place, Value& value, Compute compute)
    {
        if (place.status == Acad::eOk)
            value = compute();
        return place.status;
    }

    double derivativeScale() const { return chain.segments.front().isLine() ? 1 : params_.scale; }

    ParamScale params_;
};

ErrorStatus AcDbCurve::getStartParam(double& param) const
{
    const Path path(*this);
    return path.param(path.atEnd(true), param);
}

ErrorStatus AcDbCurve::getEndParam(double& param) const
{
    const Path path(*this);
    return path.param(path.atEnd(false), param);
}

ErrorStatus AcDbCurve::getStartPoint(AcGePoint3d& point) const
{
    const Path path(*this);
    return path.point(path.atEnd(true), point);
}

ErrorStatus AcDbCurve::getEndPoint(AcGePoint3d& point) const
{
    const Path path(*this);
    return path.point(path.atEnd(false), point);
}

ErrorStatus AcDbCurve::getPointAtParam(double param, AcGePoint3d& point) const
{
    const Path path(*this);
    return path.point(path.atParam(param), point);
}

ErrorStatus AcDbCurve::getPointAtDist(double distance, AcGePoint3d& point) const
{
    const Path path(*this);
    return path.point(path.atDistance(distance), point);
}

ErrorStatus AcDbCurve::getParamAtPoint(const AcGePoint3d& point, double& param) const
{
    const Path path(*this);
    return path.param(path.atPoint(point), param);
}

ErrorStatus AcDbCurve::getParamAtDist(double distance, double& param) const
{
    const Path path(*this);
    return path.param(path.atDistance(distance), param);
}

ErrorStatus AcDbCurve::getDistAtPoint(const AcGePoint3d& point, double& distance) const
{
    const Path path(*this);
    return path.distance(path.atPoint(point), distance);
}

ErrorStatus AcDbCurve::getDistAtParam(double param, double& distance) const
{
    const Path path(*this);
    return path.distance(path.atParam(param), distance);
}

ErrorStatus AcDbCurve::getFirstDeriv(double param, AcGeVector3d& derivative) const
{
    const Path path(*this);
    return path.firstDerivative(path.atParam(param), derivative);
}

ErrorStatus AcDbCurve::getFirstDeriv(const AcGePoint3d& point, AcGeVector3d& derivative) const
{
    const Path path(*this);
    return path.firstDerivative(path.atPoint(point), derivative);
}

ErrorStatus AcDbCurve::getSecondDeriv(double param, AcGeVector3d& derivative) const
{
    const Path path(*this);
    return path.secondDerivative(path.atParam(param), derivative);
}

ErrorStatus AcDbCurve::getSecondDeriv(const AcGePoint3d& point, AcGeVector3d& derivative) const
{
    const Path path(*this);
    return path.secondDerivative(path.atPoint(point), derivative);
}

ErrorStatus AcDbCurve::getSplitCurves(const AcGePoint3dArray& points, AcDbVoidPtrArray& pieces) const
{
    const Path path(*this);
    return path.split(*this, points, &Path::atPoint, pieces);
}

ErrorStatus AcDbCurve::getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& pieces) const
{
    const Path path(*this);
    return path.split(*this, params, &Path::atParam, pieces);
}
