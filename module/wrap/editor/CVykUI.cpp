#include "wrap/editor/CVykUI.h"

#include "wrap/ResbufPtr.h"
#include "wrap/editor/CVykDragger.h"
#include "wrap/editor/CVykSS.h"
#include "wrap/editor/HostSelection.h"
#include "wrap/entities/CVykEntity.h"

#include <host/AdsPoints.h>
#include <host/Commands.h>
#include <host/Input.h>
#include <host/Selection.h>

namespace {

constexpr int kKeywordBufferSize = 131;
constexpr int kTextBufferSize = 512;

// Passes on what was entered, but only with a normal answer.
template <class Out, class Entered>
VykUiResult deliver(int status, Out& out, const Entered& entered)
{
    if (status == RTNORM)
        out = entered;
    return toUiResult(status);
}

// For the prompts at which Enter is no answer of its own.
VykUiResult noneAsError(VykUiResult result)
{
    return result == VykUiResult::None ? VykUiResult::Error : result;
}

VykUiResult askPoint(decltype(acedGetPoint) ask, const double* pBase, const ACHAR* prompt, AcGePoint3d& point)
{
    AcGePoint3d entered;
    return deliver(ask(pBase, prompt, asDblArray(entered)), point, entered);
}

VykUiResult askEntity(const ACHAR* prompt, AcDbObjectId& id, AcGePoint3d& point)
{
    ads_name entity;
    AcGePoint3d picked;
    const int status = acedEntSel(prompt, entity, asDblArray(picked));
    if (status == RTNORM && acdbGetObjectId(id, entity) != Acad::eOk)
        return VykUiResult::Error;
    return deliver(status, point, picked);
}

class HiddenEntities {
public:
    explicit HiddenEntities(const AcDbObjectIdArray& ids) : m_set(ids) { m_set.setVisibilityAll(AcDb::kInvisible); }
    HiddenEntities(const HiddenEntities&) = delete;
    HiddenEntities& operator=(const HiddenEntities&) = delete;
    ~HiddenEntities() { m_set.setVisibilityAll(AcDb::kVisible); }

private:
    CVykSS m_set;
};

} // namespace

VykUiResult toUiResult(int hostStatus)
{
    switch (hostStatus) {
    case RTNORM:
        return VykUiResult::Normal;
    case RTNONE:
        return VykUiResult::None;
    case RTCAN:
        return VykUiResult::Cancelled;
    case RTKWORD:
        return VykUiResult::Keyword;
    default:
        return VykUiResult::Error;
    }
}

VykUiResult CVykUI::initGet(int flags, const ACHAR* keywords)
{
    acedInitGet(flags, keywords);
    return VykUiResult::Normal;
}

VykUiResult CVykUI::getInput(CString& text)
{
    ACHAR entered[kTextBufferSize] = {};
    acedGetInput(entered);
    text = entered;
    return VykUiResult::Normal;
}

VykUiResult CVykUI::getKword(const ACHAR* prompt, const ACHAR* keywords, CString& keyword)
{
    return noneAsError(getKwordWithFlags(prompt, RSG_NONULL, keywords, keyword));
}

VykUiResult CVykUI::getKwordWithFlags(const ACHAR* prompt, int flags, const ACHAR* keywords, CString& keyword)
{
    acedInitGet(flags, keywords);
    ACHAR entered[kKeywordBufferSize] = {};
    const int status = acedGetKword(prompt, entered);
    keyword = status == RTNORM ? entered : L"";
    return status == RTKWORD ? VykUiResult::Error : toUiResult(status);
}

VykUiResult CVykUI::getString(const ACHAR* prompt, CString& text)
{
    ACHAR entered[kTextBufferSize] = {};
    return deliver(acedGetString(false, prompt, entered), text, entered);
}

VykUiResult CVykUI::getInt(const ACHAR* prompt, int& value)
{
    int entered = 0;
    return deliver(acedGetInt(prompt, &entered), value, entered);
}

VykUiResult CVykUI::getReal(const ACHAR* prompt, double& value)
{
    double entered = 0;
    return deliver(acedGetReal(prompt, &entered), value, entered);
}

VykUiResult CVykUI::getPoint(const ACHAR* prompt, AcGePoint3d& point)
{
    return askPoint(acedGetPoint, nullptr, prompt, point);
}

VykUiResult CVykUI::getPointWithBase(const AcGePoint3d& base, const ACHAR* prompt, AcGePoint3d& point)
{
    return askPoint(acedGetPoint, asDblArray(base), prompt, point);
}

VykUiResult CVykUI::getCorner(const AcGePoint3d& base, const ACHAR* prompt, AcGePoint3d& corner)
{
    return askPoint(acedGetCorner, asDblArray(base), prompt, corner);
}

VykUiResult CVykUI::selectWithPrompt(const ACHAR* prompt, AcDbObjectIdArray& ids, const resbuf* pFilter)
{
    CVykSS set;
    const VykUiResult result = selectWithPromptSS(prompt, set, pFilter);
    ids.append(set.ids());
    return result;
}

VykUiResult CVykUI::selectWithPromptSS(const ACHAR* prompt, CVykSS& set, const resbuf* pFilter)
{
    HostSelection selected;
    const VykUiResult result = selectWithPromptAdsName(prompt, selected.out(), pFilter);
    if (result == VykUiResult::Normal && failed(set.setFromAdsName(selected.name())))
        return VykUiResult::Error;
    return result;
}

VykUiResult CVykUI::selectWithPromptAdsName(const ACHAR* prompt, ads_name set, const resbuf* pFilter)
{
    const ACHAR* prompts[] = {prompt, L"\nRemove objects: "};
    return noneAsError(toUiResult(acedSSGet(L"_:$", prompts, nullptr, pFilter, set)));
}

VykUiResult CVykUI::pickEntity(const ACHAR* prompt, CVykEntity& entity)
{
    AcGePoint3d unused;
    return pickEntityWithPoint(prompt, entity, unused);
}

VykUiResult CVykUI::pickEntityWithPoint(const ACHAR* prompt, CVykEntity& entity, AcGePoint3d& point)
{
    AcDbObjectId id;
    const VykUiResult result = askEntity(prompt, id, point);
    if (result == VykUiResult::Normal)
        entity.attach(id);
    return result;
}

VykUiResult CVykUI::pickObjectId(const ACHAR* prompt, AcDbObjectId& id)
{
    AcGePoint3d unused;
    return pickObjectIdWithPoint(prompt, id, unused);
}

VykUiResult CVykUI::pickObjectIdWithPoint(const ACHAR* prompt, AcDbObjectId& id, AcGePoint3d& point)
{
    return noneAsError(askEntity(prompt, id, point));
}

VykUiResult CVykUI::pickAdsNameWithPoint(const ACHAR* prompt, ads_name entity, AcGePoint3d& point)
{
    AcDbObjectId id;
    const VykUiResult result = pickObjectIdWithPoint(prompt, id, point);
    if (result == VykUiResult::Normal)
        acdbGetAdsName(entity, id);
    return result;
}

VykUiResult CVykUI::getDwgFiles(const ACHAR* title, const ACHAR* defaultName, int flags, CStringArray& paths)
{
    resbuf* pChosen = nullptr;
    const int status = acedGetFileNavDialog(title, defaultName, L"dwg", nullptr, flags, &pChosen);
    const ResbufPtr pOwner(pChosen);
    if (status != RTNORM)
        return VykUiResult::Cancelled;
    for (const resbuf* pPath = pChosen; pPath; pPath = pPath->rbnext)
        paths.Add(pPath->resval.rstring);
    return VykUiResult::Normal;
}

VykUiResult CVykUI::dragEntities(const ACHAR* prompt, const AcDbObjectIdArray& ids, const AcGePoint3d& base,
                                 AcGePoint3d& point)
{
    // The dragger copies the entities, so it comes before they are hidden.
    CVykDragger dragger(ids, base);
    if (!dragger.entity())
        return VykUiResult::Error;
    const HiddenEntities hidden(ids);

    acedPrompt(prompt);
    const AcEdJig::DragStatus status = dragger.doDrag();
    if (status == AcEdJig::kNormal) {
        dragger.getCurrentPoint(point);
        return VykUiResult::Normal;
    }
    acedCommand(RTNONE);
    return status == AcEdJig::kCancel ? VykUiResult::Cancelled : VykUiResult::Error;
}
