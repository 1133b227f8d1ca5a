#include "areas/poly/loop/LoopInput.h"

#include "wrap/CVykUtil.h"

#include <host/AdsPoints.h>
#include <host/Input.h>

namespace {

constexpr int kOffsetPromptLength = 100;

LoopInput fromStatus(int status)
{
    switch (status) {
    case RTNORM:
        return LoopInput::Received;
    case RTCAN:
        return LoopInput::Cancelled;
    case RTNONE:
        return LoopInput::Nothing;
    case RTKWORD:
        return LoopInput::Text;
    }
    return LoopInput::Error;
}

// Each answer ends its line.
LoopInput answered(int status)
{
    acutPrintf(L"\n");
    return fromStatus(status);
}

LoopInput askPoint(const ads_point pBase, const CString& prompt, PlanePoint& point)
{
    ads_point picked = {0, 0, 0};
    acedInitGet(RSG_OTHER, nullptr);
    const LoopInput result = answered(acedGetPoint(pBase, prompt, picked));
    if (result == LoopInput::Received)
        point = {picked[0], picked[1]};
    return result;
}

bool lastPickMissed()
{
    int error = 0;
    CVykUtil::getSysVarInt(L"ERRNO", error);
    return error != OL_ENTSELNULL;
}

} // namespace

LoopInput getTwoPoints(const CString& firstPrompt, const CString& secondPrompt, PlanePoint& first, PlanePoint& second)
{
    if (const LoopInput result = askPoint(nullptr, firstPrompt, first); result != LoopInput::Received)
        return result;
    const ads_point base = {first.x, first.y, 0};
    return askPoint(base, secondPrompt, second);
}

LoopInput getLoopPoint(const CString& prompt, PlanePoint& point)
{
    return askPoint(nullptr, prompt, point);
}

LoopInput pickLineOrArc(const CString& prompt, AcDbObjectId& id, PlanePoint& pickPoint)
{
    for (;;) {
        ads_name entity;
        ads_point picked = {0, 0, 0};
        acedInitGet(RSG_OTHER, nullptr);
        const int status = acedEntSel(prompt, entity, picked);
        acutPrintf(L"\n");
        if (status == RTNORM && acdbGetObjectId(id, entity) == Acad::eOk) {
            pickPoint = {picked[0], picked[1]};
            return LoopInput::Received;
        }
        if (status != RTERROR)
            return fromStatus(status);
        if (!lastPickMissed())
            return LoopInput::Nothing;
        acedAlert(L"線分又は円弧を正確に選択して下さい");
    }
}

LoopInput getOffsetDistance(const CString& prompt, double offered, double& distance)
{
    const CString question = prompt.Left(kOffsetPromptLength) + host::format(L"<%f>: ", offered).c_str();
    double typed = 0;
    acedInitGet(RSG_OTHER, nullptr);
    const LoopInput result = answered(acedGetReal(question, &typed));
    if (result == LoopInput::Nothing) {
        distance = offered;
        return LoopInput::Received;
    }
    if (result == LoopInput::Received)
        distance = typed;
    return result;
}
