/*
 * Puts thousands separators into the numbers of selected texts, or takes them out. execute sends a
 * single-line text straight to convertLine, and multiline contents to convertContents, which
 * passes only the visible stretches on to it. convertLine cuts a line at the operators and hands
 * each token to insertSeparators or removeSeparators, which both rely on splitIntegerPart to part
 * the digits from decimals and unit. All the steps but execute work on strings alone and touch no
 * drawing.
 */
#include "tools/text/CcmdC3.h"

#include "wrap/CVykUtil.h"
#include "wrap/annotation/CVykMText.h"
#include "wrap/annotation/CVykText.h"
#include "wrap/editor/CVykSS.h"
#include "wrap/editor/CVykUI.h"

#include <cwctype>
#include <regex>

namespace {

constexpr const wchar_t* kOperators = L"()+-x/";

bool isAsciiDigit(wchar_t c)
{
    return c >= L'0' && c <= L'9';
}

bool isDigits(const CString& text)
{
    const std::wstring_view view = text.view();
    // Empty text is refused explicitly, since all_of is true for an empty range.
    return !view.empty() && std::all_of(view.begin(), view.end(), isAsciiDigit);
}

// A plain decimal number over the whole text, or the empty text.
bool readsAsNumber(const CString& text)
{
    static const std::wregex number(L"([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?");
    return text.IsEmpty() || std::regex_match(text.view().begin(), text.view().end(), number);
}

// Multiline codes that take an argument up to a ";".
bool takesArgument(wchar_t code)
{
    // "\A1;" belongs to these and runs to its semicolon, while a code such as "\P" is complete
    // after two characters.
    return std::wcschr(L"ACcFfHQTWpS", code) != nullptr;
}

} // namespace

bool splitIntegerPart(const CString& token, CString& integerPart, CString& rest)
{
    // An empty token sets integerPart but leaves rest as it was, so callers must not use rest
    // after false.
    if (token.IsEmpty()) {
        integerPart = token;
        return false;
    }
    // A point decides the split before any digits are looked at: "1234.5mm" gives "1234" and
    // ".5mm".
    if (const int point = token.Find(L'.'); point >= 0) {
        integerPart = token.Left(point);
        rest = token.Mid(point);
        return true;
    }
    // Without a point the cut comes after the last digit: "1000mm" gives "1000" and "mm". The
    // first character always goes to the integer part, so "mm" gives "m" and "m", and the callers'
    // number checks then turn it down.
    int last = 0;
    for (int i = 1; i < token.GetLength(); ++i) {
        if (isAsciiDigit(token[i]))
            last = i;
    }
    integerPart = token.Left(last + 1);
    rest = token.Mid(last + 1);
    return true;
}

CString CcmdC3::removeSeparators(const CString& token)
{
    CString integerPart, rest;
    if (!splitIntegerPart(token, integerPart, rest))
        return token;
    integerPart.Remove(L',');
    // "1,000mm" becomes "1000mm", but the commas of "A,B1" come back, because "AB1" is no number.
    // An empty integer part passes, so ".5" is simply put together again.
    return readsAsNumber(integerPart) ? integerPart + rest : token;
}

CString CcmdC3::insertSeparators(const CString& token)
{
    CString trimmed = token;
    trimmed.Trim();
    CString integerPart, rest;
    if (!splitIntegerPart(trimmed, integerPart, rest))
        return trimmed;
    // Old separators go first, so that a number already grouped is not grouped twice.
    integerPart.Remove(L',');
    // Only digits are grouped: an exponent or a letter among them makes no plain number.
    if (!isDigits(integerPart))
        return trimmed;
    // Counts from the right, so an insertion does not move the places still to come: "1234567"
    // gets a comma at 4, then at 1, giving "1,234,567". Stopping at 1 keeps a comma from the front
    // of "123".
    for (int index = integerPart.GetLength() - 3; index >= 1; index -= 3)
        integerPart.Insert(index, L',');
    return integerPart + rest;
}

CString CcmdC3::convertLine(const CString& line, Mode mode)
{
    CString result;
    for (int start = 0; start < line.GetLength();) {
        // An operator is copied and ends the token before it, so "1000x2000" is treated as two
        // numbers and gives "1,000x2,000".
        if (std::wcschr(kOperators, line[start])) {
            result += line[start++];
            continue;
        }
        int end = start;
        while (end < line.GetLength() && !std::wcschr(kOperators, line[end]))
            ++end;
        const CString token = line.Mid(start, end - start);
        if (mode == Insert) {
            // The blanks round a token stay in the line.
            const int leading = static_cast<int>(token.GetLength() - CString(token).TrimLeft().GetLength());
            const int trailing = static_cast<int>(token.GetLength() - CString(token).TrimRight().GetLength());
            const CString converted = insertSeparators(token);
            // A token of blanks only converts to nothing and is copied as it is; its blanks count
            // as both leading and trailing, so they would otherwise be doubled.
            result += converted.IsEmpty() ? token : token.Left(leading) + converted + token.Right(trailing);
        } else {
            result += removeSeparators(token);
        }
        start = end;
    }
    return result;
}

CString CcmdC3::convertContents(const CString& contents, Mode mode)
{
    CString result;
    CString visible;
    // Converts the text gathered so far. It has to run before a brace or code is added to the
    // result, to keep the order and to keep digits of a code out of the numbers: "\H1000;2000"
    // becomes "\H1000;2,000".
    const auto flush = [&] {
        result += convertLine(visible, mode);
        visible.Empty();
    };
    for (int i = 0; i < contents.GetLength();) {
        const wchar_t c = contents[i];
        if (c == L'{' || c == L'}') {
            flush();
            result += c;
            ++i;
        } else if (c == L'\\' && i + 1 < contents.GetLength()) {
            flush();
            int end = i + 2;
            if (takesArgument(contents[i + 1])) {
                const int semicolon = contents.Find(L';', end);
                // A code without its semicolon takes the rest of the contents, which is then
                // copied unchanged.
                end = semicolon < 0 ? contents.GetLength() : semicolon + 1;
            }
            result += contents.Mid(i, end - i);
            i = end;
        } else {
            visible += c;
            ++i;
        }
    }
    // Text after the last code is still waiting here.
    flush();
    return result;
}

bool CcmdC3::execute(int* pMode)
{
    // A null pointer or any value other than Remove means Insert.
    const Mode mode = pMode && *pMode == Remove ? Remove : Insert;
    const ResbufPtr filter = CVykUtil::buildTypeFilter(L"TEXT,MTEXT");
    CVykSS set;
    switch (CVykUI::selectWithPromptSS(L"\nオブジェクトを選択して下さい(Enter=全選択):", set, filter.get())) {
    case VykUiResult::Normal:
        break;
    case VykUiResult::Cancelled:
    case VykUiResult::Keyword:
        return true;
    // Enter at the prompt ends up here and stands for all texts of the drawing, unlike a cancel,
    // which changes nothing.
    default:
        set = CVykUtil::selectAllInDatabase(filter.get());
    }
    if (set.isEmpty())
        return false;
    for (const AcDbObjectId id : set) {
        // Attaching doubles as the type test: what is not a single-line text is tried as a
        // multiline one.
        if (CVykText text; succeeded(text.attach(id))) {
            CString words;
            text.getCachedText(words);
            text.setTextString(convertLine(words, mode));
        } else if (CVykMText mtext; succeeded(mtext.attach(id))) {
            mtext.setContents(convertContents(mtext.getCachedContents(), mode));
        }
    }
    return true;
}
