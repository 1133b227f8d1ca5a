/*
 * Runs the text commands: placing a text or stamp, editing the look of selected texts, and the
 * dialogs for their settings. execute picks the method by mode, and the nine placing modes share
 * addText, which gets prompt and alignment from kPlacements. User input is gathered first and then
 * put into a TextToolSettings loaded for the mode, which does the drawing. The dialogs that take
 * an angle go through confirmWithAnglePicks, which closes and reopens them around the pick.
 */
#include "tools/text/CcmdTXT.h"

#include "base/ModuleInstance.h"
#include "common/drawing/LockedLayers.h"
#include "common/input/Selecting.h"
#include "fittings/rooms/dlgStampSet.h"
#include "tools/text/TextToolSettings.h"
#include "tools/text/dlgSetTxt.h"
#include "wrap/editor/CVykSS.h"
#include "wrap/editor/CVykUI.h"
#include "wrap/entities/CVykEntity.h"
#include "wrap/geometry/CVykGeo.h"

#include <iterator>

namespace {

// One row for each placing mode: what the user is asked for, and the alignment that makes the
// picked point that corner or middle of the text.
struct Placement {
    const wchar_t* prompt;
    int horizontalMode;
    int verticalMode;
};

// By mode, from AddBottomLeft on.
constexpr Placement kPlacements[] = {
    {L"\n作成文字の左下点を指定して下さい", AcDb::kTextLeft, AcDb::kTextBottom},
    {L"\n作成文字の左中点を指定して下さい", AcDb::kTextLeft, AcDb::kTextVertMid},
    {L"\n作成文字の左上点を指定して下さい", AcDb::kTextLeft, AcDb::kTextTop},
    {L"\n作成文字の中央下点を指定して下さい", AcDb::kTextCenter, AcDb::kTextBottom},
    {L"\n作成文字の中央点を指定して下さい", AcDb::kTextMid, AcDb::kTextVertMid},
    {L"\n作成文字の中央上点を指定して下さい", AcDb::kTextCenter, AcDb::kTextTop},
    {L"\n作成文字の右上点を指定して下さい", AcDb::kTextRight, AcDb::kTextTop},
    {L"\n作成文字の右中点を指定して下さい", AcDb::kTextRight, AcDb::kTextVertMid},
    {L"\n作成文字の右下点を指定して下さい", AcDb::kTextRight, AcDb::kTextBottom},
};

// Shows a dialog that may close for an angle pick, until it is confirmed or cancelled.
template <class Dialog, class PickRequested>
bool confirmWithAnglePicks(Dialog& dialog, PickRequested pickRequested)
{
    // confirm is also true when the dialog closed for a pick, so the request has to be checked
    // before this counts as confirmed. A pick that is broken off leaves the angle alone, and the
    // dialog opens again either way.
    while (dialog.confirm()) {
        if (!pickRequested())
            return true;
        if (double angle = 0; pickAngleByTwoPoints(angle))
            dialog.setAngle(angle);
    }
    return false;
}

} // namespace

bool CcmdTXT::execute(int mode)
{
    // Stays in force until execute returns, so it covers the dialogs opened by each case.
    const ResourceOverride resources;
    switch (mode) {
    case TextSettings:
        return showTextSettings();
    case SetStamp:
        return placeStamp();
    case EditAttributes:
        return editAttributes();
    case SumTexts:
        return sumTexts();
    case FitText:
        return fitText();
    default:
        // Modes outside the placing range give false without asking for anything.
        return mode >= AddBottomLeft && mode <= AddBottomRight && addText(mode);
    }
}

bool CcmdTXT::addText(int mode)
{
    AcGePoint3d point;
    CString text;
    int horizontalMode = 0, verticalMode = 0;
    if (askTextPointAndString(mode, point, text, horizontalMode, verticalMode) != VykUiResult::Normal)
        return false;
    TextToolSettings settings;
    // Loaded before the setters, so that the point, text and alignment just asked for have the
    // last word.
    settings.load(mode);
    settings.setPosition(point);
    settings.setText(text);
    settings.setHorizontalMode(horizontalMode);
    settings.setVerticalMode(verticalMode);
    return settings.place(false);
}

VykUiResult askTextPointAndString(int mode, AcGePoint3d& point, CString& text, int& horizontalMode, int& verticalMode)
{
    // Turns the mode into a row of kPlacements: AddBottomLeft is 0 and the ninth mode 8. Anything
    // outside is an error before the user is prompted.
    const int index = mode - CcmdTXT::AddBottomLeft;
    if (index < 0 || index >= static_cast<int>(std::size(kPlacements)))
        return VykUiResult::Error;
    const Placement& placement = kPlacements[index];
    AcGePoint3d answer;
    if (const VykUiResult result = CVykUI::getPoint(placement.prompt, answer); result != VykUiResult::Normal)
        return result == VykUiResult::Cancelled ? result : VykUiResult::Error;
    CString words;
    if (const VykUiResult result = CVykUI::getString(L"\n文字を入力して下さい:", words); result != VykUiResult::Normal)
        return result == VykUiResult::Cancelled ? result : VykUiResult::Error;
    if (words.IsEmpty())
        return VykUiResult::Error;
    // The outputs are set together at the end, so a caller's variables are untouched unless the
    // result is Normal.
    point = answer;
    text = words;
    horizontalMode = placement.horizontalMode;
    verticalMode = placement.verticalMode;
    return VykUiResult::Normal;
}

bool pickAngleByTwoPoints(double& angle)
{
    AcGePoint3d first, second;
    // The second point is asked for only after a first one was given, as it is picked with that
    // point as its base. On false the angle is unchanged.
    if (CVykUI::getPoint(L"\n1点目を指示して下さい(Enter=終了)", first) != VykUiResult::Normal ||
        CVykUI::getPointWithBase(first, L"\n2点目を指示して下さい(Enter=終了)", second) != VykUiResult::Normal)
        return false;
    CVykGeo::getAngle(first, second, angle);
    return true;
}

bool CcmdTXT::showTextSettings()
{
    dlgSetTxt dialog;
    dialog.setSection(DialogSettingsSection::SetTxt);
    return confirmWithAnglePicks(dialog, [&] { return dialog.getPickAngleFlag(); });
}

bool CcmdTXT::placeStamp()
{
    dlgStampSet dialog;
    // The stamp's text and alignment are read from the dialog object after its last confirmation,
    // so it must outlive the picking loop.
    if (!confirmWithAnglePicks(dialog, [&] { return dialog.isAnglePickRequested(); }))
        return false;
    const CString text = dialog.getStampText();
    if (text.IsEmpty())
        return false;
    TextToolSettings settings;
    settings.load(SetStamp);
    settings.setText(text);
    settings.setHorizontalMode(dialog.getHorizontalMode());
    settings.setVerticalMode(dialog.getVerticalMode());
    return settings.place(true);
}

VykUiResult selectTexts(const ACHAR* prompt, CVykSS& set)
{
    const VykUiResult result = selectEntitiesOfTypes(prompt, L"TEXT", set);
    // Narrows the outcome to Normal, Cancelled or Error, the same three that askTextPointAndString
    // gives.
    return result == VykUiResult::Normal || result == VykUiResult::Cancelled ? result : VykUiResult::Error;
}

bool CcmdTXT::editAttributes()
{
    CVykSS texts;
    // The texts are chosen before the dialog opens, so nobody fills it in for an empty selection.
    if (selectTexts(L"\n属性を変更する文字を選択して下さい", texts) != VykUiResult::Normal || texts.isEmpty())
        return false;
    dlgSetTxt dialog;
    dialog.setSection(DialogSettingsSection::EditAttText);
    if (!confirmWithAnglePicks(dialog, [&] { return dialog.getPickAngleFlag(); }))
        return false;
    // The dialog itself is not passed on; applyTextSettingsToSelection loads the settings for
    // AttributeMode on its own.
    return applyTextSettingsToSelection(texts);
}

// A text on a locked layer, or with a frame on one, keeps its look and its frame: a new frame would lie over the old.
bool applyTextSettingsToSelection(const CVykSS& texts)
{
    // Gathered once and before any erasing, because both the lock test and eraseTextFrames look up
    // the frames of a text in it.
    const TextFrames frames;
    AcDbObjectIdArray editable = texts.ids();
    // Works on a copy of the ids, so the caller's selection stays whole. Frames are erased and
    // settings applied for the remaining ids only, and the result is true even if none remain.
    leaveOutLockedObjects(editable, [&frames](AcDbObjectId text) { return frames.of(text); });
    eraseTextFrames(CVykSS(editable), frames);
    TextToolSettings settings;
    settings.load(TextToolSettings::AttributeMode);
    for (const AcDbObjectId id : editable)
        settings.applyToText(CVykEntity(id));
    return true;
}
