#include "tools/edit/offset/CcmdOFF.h"

#include "base/Tolerance.h"
#include "common/drawing/TemporaryMarks.h"
#include "common/input/Picking.h"
#include "common/input/Prompts.h"
#include "settings/DialogSettings.h"
#include "wrap/curves/CVykCurve.h"
#include "wrap/database/CVykLayer.h"
#include "wrap/editor/CVykUI.h"
#include "wrap/editor/SysVarGuard.h"

#include <host/Graphics.h>
#include <host/Input.h>

namespace {

const ACHAR* const kDirectionPrompt = L"\nオフセットする方向を指定して下さい:";
const ACHAR* const kPickPrompt = L"\nオブジェクトを選択して下さい:";
constexpr int kMarkerColor = 2;

// Asks until the distance is large enough; anything but a number is given back as it came.
VykUiResult askDistance(double& distance)
{
    for (;;) {
        double answer = distance;
        const VykUiResult result = getDistanceWithDefault(nullptr, answer, &distance);
        if (result != VykUiResult::Normal && result != VykUiResult::None)
            return result;
        if (answer >= g_dTolerance) {
            distance = answer;
            return VykUiResult::Normal;
        }
        acutPrintf(L"\nオフセット値は0より大きい値を入力してください。");
    }
}

CString layerOf(AcDbObjectId id)
{
    CString layer;
    CVykEntity(id).getLayer(layer);
    return layer;
}

// A name that is empty or no layer leaves the entity where it is.
void putOnLayer(AcDbObjectId id, const CString& layer)
{
    if (!layer.IsEmpty() && succeeded(CVykLayer().exists(layer)))
        CVykEntity(id).setLayer(layer);
}

CString firstLetter(CString text)
{
    text.MakeUpper();
    return text.Left(1);
}

// The next place towards which the result is offset again: one distance further along the source's normal, on the
// side where the place is, so that it stays as far from each result as it was from the source.
AcGePoint3d advancedAlongNormal(AcDbObjectId sourceId, const AcGePoint3d& place, double distance,
                                const AcGeVector3d& fallback)
{
    AcGePoint3d closest;
    AcGeVector3d away = fallback;
    if (succeeded(CVykCurve(sourceId).getClosestPointTo(place, closest)) && !(place - closest).isZeroLength())
        away = place - closest;
    away.z = 0;
    // The direction given with "D" keeps its length; only its way counts here.
    return away.isZeroLength() ? place : place + away.normal() * distance;
}

// The marks of the repeated offset: a cross at the place it goes towards, and the highlighted current object.
class OffsetMarks {
public:
    ~OffsetMarks() { clear(); }

    void show(const std::optional<AcGePoint3d>& place, AcDbObjectId object)
    {
        clear();
        if (place)
            drawCrossMarker(*place, kMarkerColor, 0);
        CVykEntity(object).highlight(true);
        m_place = place;
        m_object = object;
    }

private:
    void clear()
    {
        if (m_place)
            drawCrossMarker(*m_place, 0, 0);
        CVykEntity(m_object).highlight(false);
        acedUpdateDisplay();
    }

    std::optional<AcGePoint3d> m_place;
    AcDbObjectId m_object;
};

} // namespace

CcmdOFF::CcmdOFF()
{
    DialogSettings::readDouble(DialogSettingsSection::ExtOffset1, L"Offset", m_settings.distance1);
    DialogSettings::readDouble(DialogSettingsSection::ExtOffset2, L"Offset", m_settings.distance2);
}

bool CcmdOFF::execute(int mode)
{
    switch (mode) {
    case Repeated:
        return offsetRepeated();
    case Chain:
        return offsetChain();
    default:
        return false;
    }
}

namespace {

// What one run of VORNOFFSET1 has been told so far.
struct RepeatedOffset {
    AcDbObjectId current;
    AcGePoint3d place, lastPick;
    AcGeVector3d along;
    bool directionSet = false, distanceSet = false;
    double distance = 0;
    CString resultLayer, pickedLayer;
};

// What the answer to the object prompt leads to.
enum class NextStep { Ask, Offset, Done, Fail };

NextStep onKeyword(const CString& keyword, RepeatedOffset& run)
{
    if (keyword == L"Q")
        return NextStep::Done;
    if (keyword == L"D") {
        if (AcGePoint3d point; CVykUI::getPoint(kDirectionPrompt, point) == VykUiResult::Normal) {
            run.place = point;
            run.along = point - run.lastPick;
        }
        run.directionSet = true;
        return NextStep::Ask;
    }
    if (keyword == L"O") {
        askDistance(run.distance);
        run.distanceSet = true;
        return NextStep::Offset;
    }
    if (keyword == L"G") {
        CString layer;
        if (getTargetLayer(layer) == VykUiResult::Cancelled)
            return NextStep::Fail;
        run.resultLayer = layer.IsEmpty() ? run.pickedLayer : layer;
        return NextStep::Ask;
    }
    return keyword == L"E" ? NextStep::Offset : NextStep::Ask;
}

NextStep onAnswer(VykUiResult answer, AcDbObjectId picked, const AcGePoint3d& pickPoint, const CString& typed,
                  RepeatedOffset& run)
{
    switch (answer) {
    case VykUiResult::Cancelled:
        return NextStep::Fail;
    case VykUiResult::Normal:
        run.current = picked;
        run.pickedLayer = layerOf(picked);
        run.lastPick = pickPoint;
        return NextStep::Offset;
    case VykUiResult::Keyword:
        return onKeyword(firstLetter(typed), run);
    case VykUiResult::None:
        return NextStep::Offset;
    default:
        return NextStep::Ask;
    }
}

// The direction and the distance, where they have not been given yet; false when either is refused.
bool completeOffset(RepeatedOffset& run)
{
    if (!run.directionSet) {
        if (CVykUI::getPoint(kDirectionPrompt, run.place) != VykUiResult::Normal)
            return false;
        run.along = run.place - run.lastPick;
        run.along.z = 0;
        run.along = run.along.isZeroLength() ? AcGeVector3d() : run.along.normal();
        run.directionSet = true;
    }
    if (!run.distanceSet) {
        if (askDistance(run.distance) != VykUiResult::Normal)
            return false;
        run.distanceSet = true;
    }
    return true;
}

} // namespace

bool CcmdOFF::offsetRepeated()
{
    RepeatedOffset run;
    run.distance = m_settings.distance1;
    OffsetMarks marks;
    for (;;) {
        marks.show(run.directionSet ? std::optional(run.place) : std::nullopt, run.current);
        AcDbObjectId picked;
        AcGePoint3d pickPoint;
        CString typed;
        const VykUiResult answer = pickEntityWithKeywords(
            picked, CString(kPickPrompt) + L"[終了(Q)/方向(D)/距離(O)/画層(G)/オフセット(Enter)]<Enter>:", &pickPoint,
            /*allowEmpty=*/true, L"Q D O G Enter", &typed);
        switch (onAnswer(answer, picked, pickPoint, typed, run)) {
        case NextStep::Done:
            return true;
        case NextStep::Fail:
            return false;
        case NextStep::Ask:
            continue;
        case NextStep::Offset:
            break;
        }
        if (!completeOffset(run))
            return false;
        if (run.current.isNull())
            continue;
        const AcDbObjectId made = offsetTowards(run.current, run.distance, run.place);
        if (made.isNull())
            continue;
        run.place = advancedAlongNormal(run.current, run.place, run.distance, run.along);
        run.current = made;
        putOnLayer(made, run.resultLayer);
        m_settings.distance1 = run.distance;
        DialogSettings::writeDouble(DialogSettingsSection::ExtOffset1, L"Offset", run.distance);
    }
}

int CcmdOFF::pickOffsetSource(AcDbObjectId& id, AcGePoint3d& pickPoint, AcGePoint3d& directionPoint,
                              const ACHAR* prompt, const ACHAR* directionPrompt)
{
    const CString fullPrompt =
        CString(prompt ? prompt : kPickPrompt) + L"[閉じる(C)/終了(Q)/距離(O)/結合あり(Y)/結合なし(N)/画層(G)]:";
    for (;;) {
        CString typed;
        const VykUiResult answer =
            pickEntityWithKeywords(id, fullPrompt, &pickPoint, /*allowEmpty=*/true, L"C Q O Y N G", &typed);
        if (answer == VykUiResult::None)
            return Ended;
        if (answer == VykUiResult::Cancelled)
            return Cancelled;
        if (answer == VykUiResult::Normal) {
            const SysVarGuard noSnaps(L"OSMODE", 0);
            const VykUiResult direction =
                CVykUI::getPoint(directionPrompt ? directionPrompt : kDirectionPrompt, directionPoint);
            return direction == VykUiResult::Normal ? Picked : static_cast<int>(direction);
        }
        if (answer != VykUiResult::Keyword)
            continue;
        const CString keyword = firstLetter(typed);
        if (keyword == L"C")
            return Closed;
        if (keyword == L"Q")
            return Quit;
        if (keyword == L"O") {
            double distance = m_settings.chainDistance;
            if (getDistanceWithDefault(nullptr, distance, &m_settings.chainDistance) == VykUiResult::Normal)
                m_settings.chainDistance = distance;
        } else if (keyword == L"Y" || keyword == L"N") {
            m_settings.joinFlag = keyword == L"Y";
        } else if (keyword == L"G") {
            CString layer;
            if (getTargetLayer(layer) == VykUiResult::Cancelled)
                return Closed;
            m_settings.layer = layer;
        }
    }
}

bool CcmdOFF::offsetChain()
{
    m_settings.chainDistance = m_settings.distance2;
    if (askDistance(m_settings.chainDistance) != VykUiResult::Normal)
        return false;

    AcDbObjectId source;
    AcGePoint3d pickPoint, firstDirection;
    if (pickOffsetSource(source, pickPoint, firstDirection) != Picked)
        return true;
    const AcDbObjectId first = offsetTowards(source, m_settings.chainDistance, firstDirection);
    if (first.isNull())
        return false;
    putOnLayer(first, m_settings.layer);

    AcDbObjectId previous = first;
    AcGePoint3d previousDirection = firstDirection, direction;
    bool joinedAny = false;
    int ended = Picked;
    while ((ended = pickOffsetSource(source, pickPoint, direction)) == Picked) {
        const AcDbObjectId made = offsetTowards(source, m_settings.chainDistance, direction);
        if (made.isNull())
            continue;
        putOnLayer(made, m_settings.layer);
        if (m_settings.joinFlag && !trimOffsetCorner(previous, made, previousDirection, direction))
            continue;
        previous = made;
        previousDirection = direction;
        joinedAny = true;
        m_settings.distance2 = m_settings.chainDistance;
        DialogSettings::writeDouble(DialogSettingsSection::ExtOffset2, L"Offset", m_settings.chainDistance);
    }
    if (ended == Closed && joinedAny)
        trimOffsetCorner(previous, first, previousDirection, firstDirection);
    return true;
}
