// CVykUtil: the host's system variables.
#include "wrap/CVykUtil.h"

#include "wrap/geometry/Angles.h"

#include <host/AdsPoints.h>
#include <host/Variables.h>

#include <cmath>

namespace {

// A variable of another type than the caller expects counts as unreadable.
template <class Take>
VykResultCode readVariable(const ACHAR* name, int type, Take take)
{
    resbuf value{};
    if (acedGetVar(name, &value) != RTNORM)
        return VykResultCode::Failed;
    const bool fits = value.restype == type || (type == RT3DPOINT && value.restype == RTPOINT);
    if (fits)
        take(value.resval);
    if (value.restype == RTSTR)
        acutDelString(value.resval.rstring);
    return okIf(fits);
}

template <class Value>
VykResultCode writeVariable(const ACHAR* name, int type, const Value& value)
{
    const ResbufPtr pValue(acutBuildList(type, value, RTNONE));
    return okIf(pValue && acedSetVar(name, pValue.get()) == RTNORM);
}

VykResultCode readPair(const ACHAR* name, double& x, double& y)
{
    return readVariable(name, RT3DPOINT, [&](const auto& value) {
        x = value.rpoint[0];
        y = value.rpoint[1];
    });
}

VykResultCode readSwitch(const ACHAR* name, VykSwitchState& state)
{
    return readVariable(name, RTSHORT,
                        [&](const auto& value) { state = value.rint == 1 ? VykSwitchState::On : VykSwitchState::Off; });
}

VykResultCode writeSwitch(const ACHAR* name, VykSwitchState state)
{
    return CVykUtil::setSysVarInt(name, state == VykSwitchState::On);
}

double angleInRadians(const SnapSettings& settings)
{
    return settings.angleUnit == SnapSettings::AngleUnit::Degrees ? kHalfTurn * settings.angle / 180 : settings.angle;
}

bool isInRange(const SnapSettings& settings)
{
    return settings.angleUnit <= SnapSettings::AngleUnit::Degrees &&
           std::abs(angleInRadians(settings)) <= kQuarterTurn &&
           (settings.mode == VykSwitchState::On || settings.mode == VykSwitchState::Off) &&
           settings.style <= SnapSettings::Style::Isometric && settings.isoPair <= SnapSettings::IsoPlane::Right;
}

} // namespace

VykResultCode CVykUtil::getSysVarInt(const ACHAR* name, int& value)
{
    return readVariable(name, RTSHORT, [&](const auto& read) { value = read.rint; });
}

VykResultCode CVykUtil::getSysVarReal(const ACHAR* name, double& value)
{
    return readVariable(name, RTREAL, [&](const auto& read) { value = read.rreal; });
}

VykResultCode CVykUtil::getSysVarString(const ACHAR* name, CString& value)
{
    return readVariable(name, RTSTR, [&](const auto& read) { value = read.rstring; });
}

VykResultCode CVykUtil::getSysVarPoint(const ACHAR* name, AcGePoint3d& value)
{
    return readVariable(name, RT3DPOINT, [&](const auto& read) { value = asPnt3d(read.rpoint); });
}

VykResultCode CVykUtil::setSysVarInt(const ACHAR* name, int value)
{
    return writeVariable(name, RTSHORT, static_cast<short>(value));
}

VykResultCode CVykUtil::setSysVarReal(const ACHAR* name, double value)
{
    return writeVariable(name, RTREAL, value);
}

VykResultCode CVykUtil::setSysVarString(const ACHAR* name, const ACHAR* value)
{
    return writeVariable(name, RTSTR, value);
}

VykResultCode CVykUtil::setSysVarPoint(const ACHAR* name, const AcGePoint3d& value)
{
    return writeVariable(name, RT3DPOINT, value);
}

VykResultCode CVykUtil::setSysVarPoint2d(const ACHAR* name, const AcGePoint2d& value)
{
    return writeVariable(name, RTPOINT, AcGePoint3d(value));
}

VykResultCode CVykUtil::getSnapUnit(double& x, double& y)
{
    return readPair(L"SNAPUNIT", x, y);
}

VykResultCode CVykUtil::getSnapBase(double& x, double& y)
{
    return readPair(L"SNAPBASE", x, y);
}

VykResultCode CVykUtil::setSnapUnit(double x, double y)
{
    return setSysVarPoint2d(L"SNAPUNIT", {x, y});
}

VykResultCode CVykUtil::setSnapBase(double x, double y)
{
    return setSysVarPoint2d(L"SNAPBASE", {x, y});
}

VykResultCode CVykUtil::setSnapSettings(const SnapSettings& settings)
{
    return okIf(isInRange(settings) && succeeded(setSysVarReal(L"SNAPANG", angleInRadians(settings))) &&
                succeeded(setSnapUnit(settings.unitX, settings.unitY)) &&
                succeeded(setSnapBase(settings.baseX, settings.baseY)) &&
                succeeded(writeSwitch(L"SNAPMODE", settings.mode)) &&
                succeeded(setSysVarInt(L"SNAPSTYL", static_cast<int>(settings.style))) &&
                succeeded(setSysVarInt(L"SNAPISOPAIR", static_cast<int>(settings.isoPair))));
}

VykResultCode CVykUtil::setLimits(double minX, double minY, double maxX, double maxY)
{
    return okIf(succeeded(setSysVarPoint2d(L"LIMMIN", {minX, minY})) &&
                succeeded(setSysVarPoint2d(L"LIMMAX", {maxX, maxY})));
}

VykResultCode CVykUtil::getCmdEcho(VykSwitchState& state)
{
    return readSwitch(L"CMDECHO", state);
}

VykResultCode CVykUtil::getOrthoMode(VykSwitchState& state)
{
    return readSwitch(L"ORTHOMODE", state);
}

VykResultCode CVykUtil::getSdi(VykSwitchState& state)
{
    return readSwitch(L"SDI", state);
}

VykResultCode CVykUtil::setCmdEcho(VykSwitchState state)
{
    return writeSwitch(L"CMDECHO", state);
}

VykResultCode CVykUtil::setOrthoMode(VykSwitchState state)
{
    return writeSwitch(L"ORTHOMODE", state);
}

VykResultCode CVykUtil::setSdi(VykSwitchState state)
{
    return writeSwitch(L"SDI", state);
}

VykResultCode CVykUtil::getDbMod(int& value)
{
    return getSysVarInt(L"DBMOD", value);
}

VykResultCode CVykUtil::getDwgName(CString& name)
{
    return succeeded(getSysVarString(L"DWGNAME", name)) ? VykResultCode::Ok : VykResultCode::NotFound;
}
