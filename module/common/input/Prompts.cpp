/*
 * Wraps the command line questions so that callers get a plain yes or no, a default already filled
 * in, or a layer name.
 */
#include "common/input/Prompts.h"

#include "common/dialogs/dlgLayChg.h"
#include "wrap/database/CVykLayer.h"
#include "wrap/editor/CVykUI.h"

namespace {

VykUiResult chooseLayerFromList(CString& layer)
{
    dlgLayChg dialog;
    // The name is read only after OK, so a cancelled dialog leaves `layer` as it was.
    if (dialog.DoModal() != IDOK)
        return VykUiResult::Cancelled;
    layer = dialog.getLayerName();
    return VykUiResult::Normal;
}

} // namespace

bool askPoint(const ACHAR* prompt, AcGePoint3d& point)
{
    return CVykUI::getPoint(prompt, point) == VykUiResult::Normal;
}

bool askPointFrom(const AcGePoint3d& base, const ACHAR* prompt, AcGePoint3d& point)
{
    return CVykUI::getPointWithBase(base, prompt, point) == VykUiResult::Normal;
}

VykUiResult getKeyword(const ACHAR* prompt, const ACHAR* keywords, CString& keyword)
{
    return CVykUI::getKwordWithFlags(prompt, 0, keywords, keyword);
}

VykUiResult getDistanceWithDefault(const ACHAR* prompt, double& value, const double* pDefault)
{
    constexpr int kShownDecimals = 2;
    CString question = prompt ? prompt : L"\nオフセットする距離を入力して下さい:";
    // Only the display is rounded: a default of 1.2345 is shown as <1.23>, but Enter gives 1.2345.
    if (pDefault)
        question.AppendFormat(L" <%.*f>", kShownDecimals, *pDefault);

    const VykUiResult result = CVykUI::getReal(question, value);
    if (result != VykUiResult::None || !pDefault)
        return result;
    value = *pDefault;
    return VykUiResult::Normal;
}

VykUiResult getTargetLayer(CString& layer)
{
    // Emptied at the start because S writes nothing: the empty name with Normal is its answer.
    layer.Empty();
    CString answer;
    const VykUiResult result =
        CVykUI::getKword(L"[現在の画層(C)/元のオブジェクト(S)/リストから選択(L)]:", L"C S L", answer);
    if (result != VykUiResult::Normal)
        return result;

    // Brings the answer to the form of the comparisons below, so that " l" counts as L.
    answer.Trim().MakeUpper();
    if (answer == L"L")
        return chooseLayerFromList(layer);
    if (answer == L"C")
        CVykLayer().getCurrentName(layer);
    // Text that is none of the three letters is an Error.
    return answer == L"C" || answer == L"S" ? VykUiResult::Normal : VykUiResult::Error;
}
