/*
 * Switches layers on and off and moves objects between them. execute does nothing without layers,
 * then sends each mode to its own method. Turning off by pick and moving both get their layer from
 * pickLayer, which takes it from a picked object or from the list dialog. CcmdLAYEx builds on the
 * same code to leave just the current layer on.
 */
#include "tools/layer/CcmdLAY.h"

#include "common/input/Picking.h"
#include "common/input/Prompts.h"
#include "wrap/CVykUtil.h"
#include "wrap/database/CVykLayer.h"
#include "wrap/editor/CVykSS.h"
#include "wrap/editor/CVykUI.h"
#include "wrap/entities/CVykEntity.h"

#include <host/Input.h>

#include <map>
#include <set>

namespace {

CStringArray drawingLayers()
{
    CStringArray names;
    CVykLayer().getNames(names);
    return names;
}

// The number of selected objects on each layer, in name order.
std::map<CString, int> countByLayer(const CVykSS& selection)
{
    std::map<CString, int> counts;
    for (const AcDbObjectId id : selection) {
        CString layer;
        // An entity whose layer cannot be read is left out of the counts but stays in the
        // selection.
        if (succeeded(CVykEntity(id).getLayer(layer)))
            ++counts[layer];
    }
    return counts;
}

void appendEverythingOn(const std::map<CString, int>& layers, CVykSS& selection)
{
    // Lets each id into extra once. Of the map, only the layer names matter here.
    std::set<AcDbObjectId> gathered;
    AcDbObjectIdArray extra;
    for (const auto& [layer, count] : layers) {
        CVykSS onLayer;
        CVykUtil::selectOnLayer(layer, onLayer);
        for (const AcDbObjectId id : onLayer)
            if (gathered.insert(id).second)
                extra.append(id);
    }
    selection.appendIds(extra);
}

} // namespace

bool CcmdLAY::execute(int mode)
{
    const CStringArray layers = drawingLayers();
    if (layers.IsEmpty()) {
        acutPrintf(L"Layer NONE");
        return false;
    }
    switch (mode) {
    case AllOn:
        switchAll(layers, /*off=*/false);
        break;
    case AllOff:
        switchAll(layers, /*off=*/true);
        break;
    // The two modes with prompts return their own result; a mode without a case changes nothing
    // and gives true.
    case OffByPick:
        return turnOffByPick();
    case MoveToLayer:
        return moveToLayer();
    }
    return true;
}

void CcmdLAY::switchAll(const CStringArray& layers, bool off)
{
    const CVykLayer table;
    for (const CString& name : layers)
        table.setOff(name, off);
}

bool CcmdLAY::turnOffByPick()
{
    // One layer goes off for each turn until pickLayer gives false, so false is also the ordinary
    // end. The name is emptied between turns, so the list does not open with the layer just turned
    // off.
    for (CString layer; pickLayer(layer, nullptr, dlgLayChg::Mode::TurnOff); layer.Empty())
        CVykLayer().setOff(layer, true);
    return false;
}

bool CcmdLAY::moveToLayer()
{
    CVykSS selection;
    if (CVykUI::selectWithPromptSS(L"\nオブジェクトを選択して下さい:", selection) != VykUiResult::Normal ||
        selection.isEmpty())
        return false;
    const std::map<CString, int> counts = countByLayer(selection);
    // Offered as the list's starting choice only when all counted objects share one layer; with
    // several it stays empty.
    CString target = counts.size() == 1 ? counts.begin()->first : CString();

    CString answer;
    const VykUiResult extend =
        getKeyword(L"対象図形を拡張しますか？[画層内図形全て(Y)/選択した図形のみ(N)]<N>:", L"Y N", answer);
    // Enter arrives as None and means the default, N. Any other result, such as ESC, ends the
    // command before anything is moved.
    if (extend != VykUiResult::Normal && extend != VykUiResult::Keyword && extend != VykUiResult::None)
        return true;
    answer.Trim();
    answer.MakeUpper();
    // Widened by the layers the objects are on now, so this has to come before the move.
    if (answer == L"Y")
        appendEverythingOn(counts, selection);

    if (!pickLayer(target, L"\n移動先画層にあるオブジェクトを選択して下さい [画層(G)/終了(Enter)]<Enter>:",
                   dlgLayChg::Mode::MoveTo))
        return false;
    for (const AcDbObjectId id : selection)
        CVykEntity(id).setLayer(target);
    return true;
}

bool CcmdLAY::pickLayer(CString& layer, const ACHAR* prompt, dlgLayChg::Mode captionMode)
{
    AcDbObjectId picked;
    const VykUiResult result = pickEntityWithKeywords(
        picked, prompt ? prompt : L"\nオブジェクトを選択して下さい [画層(G)/終了(Enter)]<Enter>:", nullptr,
        /*allowEmpty=*/true, L"G Enter");
    // A picked object decides at once, without the dialog. Anything but a pick or a keyword ends
    // with layer unchanged.
    if (result == VykUiResult::Normal)
        return succeeded(CVykEntity(picked).getLayer(layer));
    if (result != VykUiResult::Keyword)
        return false;
    dlgLayChg dialog;
    dialog.setMode(captionMode);
    // layer serves both ways: its value on entry is the dialog's starting choice, and it is
    // replaced only on confirmation.
    dialog.setLayerName(layer);
    if (!dialog.confirm())
        return false;
    layer = dialog.getLayerName();
    return true;
}

bool CcmdLAYEx::execute(int)
{
    // The name is read first, so that a failure leaves the layers as they were.
    CString current;
    if (!succeeded(CVykLayer().getCurrentName(current)))
        return false;
    // The class name is needed: a plain call to execute would come back to this override without
    // end.
    CcmdLAY::execute(AllOff);
    CVykLayer().setOff(current, false);
    return true;
}
