// Fitting symbols, which carry a mark and a number, and the table that counts them.
#include "fittings/tategu/CcmdTategu.h"

#include "areas/shared/TableSheet.h"
#include "fittings/tategu/dlgTateguKigou.h"
#include "fittings/tategu/dlgTateguListSet.h"
#include "settings/ProgramFolders.h"
#include "setup/DrawingSetupRecord.h"
#include "wrap/ResbufPtr.h"
#include "wrap/blocks/CVykBlock.h"
#include "wrap/database/CVykTextStyle.h"
#include "wrap/editor/CVykSS.h"
#include "wrap/editor/CVykUI.h"

#include <algorithm>
#include <map>

namespace {

constexpr const wchar_t* kMarkOnTopBlock = L"VORNTATEGU1";
constexpr const wchar_t* kNumberOnTopBlock = L"VORNTATEGU2";
constexpr const wchar_t* kTallyTitle = L"建具記号集計表";
constexpr const wchar_t* kKeyHeading = L"建具記号";
constexpr const wchar_t* kCountHeading = L"個数";

// A short text goes to the attribute that is drawn large, a longer one to the one drawn small.
constexpr int kShortTextLength = 3;

// Length is counted in UTF-16 units: one or two are short, three already go to the small
// attribute, and an empty text counts as short.
CString attributeFor(const CString& text, const wchar_t* shortTag, const wchar_t* longTag)
{
    return text.GetLength() < kShortTextLength ? shortTag : longTag;
}

// The first tag that can be read and holds text wins. A symbol fills one attribute of each pair,
// so asking both gives the text wherever it was put.
CString firstNonEmpty(const CVykBlock& symbol, const wchar_t* firstTag, const wchar_t* secondTag)
{
    for (const wchar_t* tag : {firstTag, secondTag}) {
        CString text;
        if (succeeded(symbol.getAttributeText(tag, text)) && !text.IsEmpty())
            return text;
    }
    return {};
}

// Lets through block inserts of any name; those that are no symbols are sorted out later by
// readSymbolKey.
ResbufPtr insertFilter()
{
    return ResbufPtr(acutBuildList(RTDXF0, L"INSERT", RTNONE));
}

int digitCount(int number)
{
    int digits = 1;
    for (; number >= 10; number /= 10)
        ++digits;
    return digits;
}

} // namespace

// ---- Symbols

bool CcmdTategu::placeSymbolsCommand()
{
    // The dialog's choices are copied into members, which is all that placeSymbols reads.
    // Cancelling counts as success and changes none of them.
    dlgTateguKigou dialog;
    if (!dialog.confirm())
        return true;
    const FittingSymbolSettings& chosen = dialog.settings();
    m_symbolMark = chosen.mark;
    m_symbolNumber = chosen.number;
    m_symbolPerformance = chosen.performance;
    m_fittingLayer = chosen.layer;
    m_symbolTextStyle = chosen.textStyle;
    m_symbolSize = chosen.size;
    m_symbolMarkOnTop = chosen.markOnTop;
    m_symbolTextStyleId = dialog.textStyleId();
    return placeSymbols();
}

bool CcmdTategu::placeSymbols() const
{
    const FittingSymbolSettings settings{m_symbolMark,      m_symbolNumber, m_symbolPerformance, m_fittingLayer,
                                         m_symbolTextStyle, m_symbolSize,   m_symbolMarkOnTop};
    return placeFittingSymbols(settings, m_symbolTextStyleId, /*largeOnly=*/false);
}

bool placeFittingSymbols(const FittingSymbolSettings& settings, AcDbObjectId textStyleId, bool largeOnly)
{
    const CString blockName = settings.markOnTop ? kMarkOnTopBlock : kNumberOnTopBlock;
    CVykBlockDef definition;
    if (failed(definition.insertDrawing(blockName, getSymbolFolder(/*withBackslash=*/true) + blockName + L".dwg")))
        return false;

    CVykTextStyle style;
    // The id is tried first and the name after it. When neither gives a style, the attributes keep
    // the one they come with.
    const bool hasStyle = succeeded(style.attach(textStyleId)) || succeeded(style.attachByName(settings.textStyle));
    const double scale = applyDrawingScale(settings.size);
    const auto tagFor = [largeOnly](const CString& text, const wchar_t* largeTag, const wchar_t* smallTag) {
        return largeOnly ? CString(largeTag) : attributeFor(text, largeTag, smallTag);
    };

    AcGePoint3d point;
    while (CVykUI::getPoint(L"\n配置位置を指示して下さい(ESC=キャンセル)", point) == VykUiResult::Normal) {
        CVykBlock symbol;
        symbol.setBlockDef(definition);
        symbol.setPosition(point);
        symbol.setScaleFactors(AcGeScale3d(scale, scale, scale));
        // An insert that fails is passed over and the next point asked for; the attributes are
        // written only once the insert has succeeded.
        if (failed(symbol.insert()))
            continue;
        symbol.setLayer(settings.layer);
        // One attribute of a pair gets the text. Without largeOnly, mark SD goes to MARK_1 and
        // number 101 to NUMBER_2; with it, both go to the _1 attributes.
        symbol.setAttributeText(tagFor(settings.mark, L"MARK_1", L"MARK_2"), settings.mark);
        symbol.setAttributeText(tagFor(settings.number, L"NUMBER_1", L"NUMBER_2"), settings.number);
        symbol.setAttributeText(L"PERFORMANCE", settings.performance);
        for (const wchar_t* tag : {L"MARK_1", L"NUMBER_1", L"PERFORMANCE"}) {
            if (hasStyle)
                symbol.setAttributeTextStyle(tag, style);
        }
    }
    return true;
}

// ---- The tally

bool CcmdTategu::checkTableStyleAndLayer(CString& message) const
{
    // Without the :: the member of the same name would hide the free function.
    return ::checkTableStyleAndLayer(m_tableSettings, message);
}

void CcmdTategu::collectAllInserts(AcDbObjectIdArray& ids)
{
    CVykSS all;
    const ResbufPtr pFilter = insertFilter();
    if (succeeded(all.selectPolygon({}, pFilter.get(), /*crossing=*/false)))
        ids = all.ids();
}

// A block without both texts gives false, which is how the tally passes over inserts that are not
// symbols. The block's name is not looked at.
bool CcmdTategu::readSymbolKey(AcDbObjectId id, CString& mark, CString& number)
{
    CVykBlock symbol;
    if (failed(symbol.attach(id)))
        return false;
    mark = firstNonEmpty(symbol, L"MARK_1", L"MARK_2");
    number = firstNonEmpty(symbol, L"NUMBER_1", L"NUMBER_2");
    return !mark.IsEmpty() && !number.IsEmpty();
}

bool CcmdTategu::tallySymbols() const
{
    CString message;
    if (!checkTableStyleAndLayer(message)) {
        showMessage(message, /*inBox=*/true);
        return false;
    }

    AcDbObjectIdArray ids;
    const ResbufPtr pFilter = insertFilter();
    // Error is taken as the Enter of the prompt and selects all inserts; results other than Normal
    // and Error end the command quietly.
    switch (CVykUI::selectWithPrompt(L"\nオブジェクトを選択して下さい(Enter=全選択):", ids, pFilter.get())) {
    case VykUiResult::Normal:
        break;
    case VykUiResult::Error:
        collectAllInserts(ids);
        break;
    default:
        return true;
    }
    if (ids.isEmpty())
        return true;

    // Keys in the order of their code units, so capitals come first.
    std::map<CString, int> counts;
    // Both stay 0 when no symbol is found; the table then has just its title and headings.
    int longestKey = 0, highestCount = 0;
    for (const AcDbObjectId id : ids) {
        CString mark, number;
        if (!readSymbolKey(id, mark, number))
            continue;
        const CString key = mark + number;
        longestKey = std::max(longestKey, key.GetLength());
        highestCount = std::max(highestCount, ++counts[key]);
    }

    TableSheet sheet(m_tableSettings, 2);
    sheet.setTitle(kTallyTitle);
    sheet.addRow({kKeyHeading, kCountHeading});
    for (const auto& [key, count] : counts) {
        CString text;
        text.Format(L"%d", count);
        sheet.addRow({key, text});
    }
    // Widths in characters: each heading and text with a character to spare on either side, and the title with two.
    const int keyColumn = std::max(CString(kKeyHeading).GetLength(), longestKey) + 2;
    // The 3 leaves room for the two-character heading even when all counts are short: a highest
    // count of 12 gives 3 + 2 = 5, one of 1000 gives 4 + 2 = 6.
    const int countColumn = std::max(3, digitCount(highestCount)) + 2;
    // With a longest key of 3 characters the key column needs max(4, 3) + 2 = 6; the title has 7,
    // so widest is 7 and column 0 gets 11.
    const int widest = std::max({CString(kTallyTitle).GetLength(), keyColumn, countColumn});
    sheet.setColumnWidth(0, widest + 4);
    sheet.setColumnWidth(1, countColumn);
    return sheet.place();
}

bool CcmdTategu::editTableSettings()
{
    dlgTateguListSet dialog;
    if (!dialog.confirm())
        return false;
    applyTableSettings(dialog);
    return true;
}

// Needs only the getters, so a dialog filled by load() will do as well as a confirmed one.
void CcmdTategu::applyTableSettings(const dlgTateguListSet& dialog)
{
    m_tableSettings.layer = dialog.layer();
    m_tableSettings.textHeight = dialog.textHeight();
    m_tableSettings.textStyle = dialog.textStyle();
}
