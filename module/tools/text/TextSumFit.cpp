// The commands that read the numbers of texts and fit a text between two points.
#include "common/NumberText.h"
#include "common/input/Placement.h"
#include "tools/text/CcmdTXT.h"
#include "tools/text/TextToolSettings.h"
#include "wrap/CVykUtil.h"
#include "wrap/annotation/CVykMText.h"
#include "wrap/annotation/CVykText.h"
#include "wrap/curves/CVykPolyline.h"
#include "wrap/editor/CVykUI.h"
#include "wrap/editor/SysVarGuard.h"

#include <cmath>
#include <cwchar>
#include <cwctype>
#include <optional>

namespace {

// The words of a text or the contents, codes and all, of a multiline text; none for anything else.
std::optional<CString> wordsOf(AcDbObjectId id)
{
    if (CVykText text; succeeded(text.attach(id))) {
        CString words;
        text.getCachedText(words);
        return words;
    }
    if (CVykMText mtext; succeeded(mtext.attach(id)))
        return mtext.getCachedContents();
    return std::nullopt;
}

void eraseAll(const AcDbObjectIdArray& ids)
{
    for (const AcDbObjectId id : ids)
        CVykEntity(id).erase();
}

} // namespace

double leadingNumber(const CString& text)
{
    // Decimal digits only: the standard conversion would also read "nan", "inf" and hexadecimal from words.
    const wchar_t* p = text;
    while (std::iswspace(*p))
        ++p;
    const wchar_t* const start = p;
    if (*p == L'+' || *p == L'-')
        ++p;
    const auto digits = [&p] {
        const wchar_t* from = p;
        while (*p >= L'0' && *p <= L'9')
            ++p;
        return p - from;
    };
    std::ptrdiff_t count = digits();
    if (*p == L'.') {
        ++p;
        count += digits();
    }
    if (count == 0)
        return 0;
    if (*p == L'e' || *p == L'E') {
        const wchar_t* mark = p++;
        if (*p == L'+' || *p == L'-')
            ++p;
        if (digits() == 0)
            p = mark;
    }
    const std::wstring number(start, p);
    const double value = std::wcstod(number.c_str(), nullptr);
    return std::isfinite(value) ? value : 0;
}

bool CcmdTXT::sumTexts()
{
    TextToolSettings settings;
    settings.load(AddMiddle);
    settings.setHorizontalMode(AcDb::kTextCenter);
    settings.setVerticalMode(AcDb::kTextVertMid);
    const ResbufPtr filter = CVykUtil::buildTypeFilter(L"TEXT,MTEXT");

    for (AcDbObjectIdArray ids;
         CVykUI::selectWithPrompt(L"\nオブジェクトを選択して下さい:", ids, filter.get()) == VykUiResult::Normal;
         ids.removeAll()) {
        double sum = 0;
        for (const AcDbObjectId id : ids) {
            if (const auto words = wordsOf(id))
                sum += leadingNumber(*words);
        }
        settings.setPosition(AcGePoint3d::kOrigin);
        settings.setText(formatNumberTrimmed(sum));
        const bool framed = settings.isOnFrame();
        settings.setOnFrame(false);
        CVykText text;
        AcDbObjectId frameId;
        const bool made = settings.makeText(text, frameId);
        settings.setOnFrame(framed);
        if (!made)
            break;

        AcDbObjectIdArray dragged{text.id()};
        if (framed && settings.makeFrame(text, frameId))
            dragged.append(frameId);
        // Moved before it goes onto its layer, which may be locked.
        if (dragToPlacement(dragged) != VykUiResult::Normal)
            eraseAll(dragged);
        else
            settings.putOnLayer(text, frameId);
    }
    return true;
}

namespace {

enum class FitSpan { Given, Again, Ended };

// The two ends of a fitted text, the left one first. Orthogonal mode is on while the second is asked for; a span of no
// width is asked for again.
FitSpan askFitSpan(AcGePoint3d& start, AcGePoint3d& end)
{
    if (CVykUI::getPoint(L"\n文字始点を指定：", start) != VykUiResult::Normal)
        return FitSpan::Ended;
    VykUiResult answer;
    {
        const SysVarGuard ortho(L"ORTHOMODE", 1);
        answer = CVykUI::getPointWithBase(start, L"\n文字終点を指定：", end);
    }
    if (answer != VykUiResult::Normal)
        return FitSpan::Ended;
    if (std::abs(end.x - start.x) < 1e-6)
        return FitSpan::Again;
    if ((end - start).dotProduct(AcGeVector3d::kXAxis) <= -0.001)
        std::swap(start, end);
    return FitSpan::Given;
}

// The words of the text, asked for while a highlighted line shows the span.
VykUiResult askFitWords(const AcGePoint3d& start, const AcGePoint3d& end, CString& words)
{
    CVykPolyline guide;
    guide.setVertices({start, end});
    constexpr bool kOpen = true;
    if (succeeded(guide.createPolyline(kOpen)))
        guide.highlight(true);
    const VykUiResult answer = CVykUI::getString(L"\n文字を入力：", words);
    guide.erase();
    return answer;
}

// A text that takes no room keeps its width factor.
void stretchToWidth(CVykText& text, double width, const AcGePoint3d& minPoint, const AcGePoint3d& maxPoint)
{
    if (const double measured = std::abs(maxPoint.x - minPoint.x); measured > 1e-9)
        text.setWidthFactor(text.getWidthFactor() * width / measured);
}

} // namespace

bool CcmdTXT::fitText()
{
    const SysVarGuard orthoMode(L"ORTHOMODE");
    for (;;) {
        AcGePoint3d start, end;
        const FitSpan span = askFitSpan(start, end);
        if (span == FitSpan::Ended)
            break;
        if (span == FitSpan::Again)
            continue;
        CString words;
        if (askFitWords(start, end, words) != VykUiResult::Normal)
            break;
        if (words.IsEmpty())
            continue;

        TextToolSettings settings;
        settings.load(AddBottomLeft);
        settings.setPosition(start);
        settings.setText(words);
        settings.setHorizontalMode(AcDb::kTextLeft);
        settings.setVerticalMode(AcDb::kTextBottom);
        settings.setOnAngle(false);
        const bool framed = settings.isOnFrame();
        settings.setOnFrame(false);
        CVykText text;
        AcDbObjectId frameId;
        if (!settings.makeText(text, frameId))
            return false;

        AcGePoint3d maxPoint, minPoint;
        if (failed(text.getExtentPoints(maxPoint, minPoint))) {
            text.erase();
            break;
        }
        stretchToWidth(text, std::abs(end.x - start.x), minPoint, maxPoint);
        if (framed)
            settings.makeFrame(text, frameId);
        settings.putOnLayer(text, frameId);
    }
    return true;
}
