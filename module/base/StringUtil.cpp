#include "base/StringUtil.h"

#include <algorithm>

UtilResult parseDouble(const CString& text, double& value)
{
    wchar_t* pRest = nullptr;
    value = _tcstod(text, &pRest);
    return okOrFailed(*pRest == L'\0');
}

UtilResult parseInt(const CString& text, int& value)
{
    wchar_t* pRest = nullptr;
    value = _tcstol(text, &pRest, 10);
    return okOrFailed(*pRest == L'\0');
}

UtilResult splitString(const CString& text, const CString& delimiter, CStringArray& pieces)
{
    if (text.IsEmpty())
        return UtilResult::Failed;
    pieces = splitList(text, delimiter);
    if (pieces.GetSize() == 1)
        pieces.RemoveAll();
    return okOrFailed(!pieces.IsEmpty());
}

CStringArray splitList(const CString& text, const CString& delimiter)
{
    CStringArray pieces;
    if (text.IsEmpty())
        return pieces;
    int start = 0;
    for (int end = 0; !delimiter.IsEmpty() && (end = text.Find(delimiter, start)) >= 0;) {
        pieces.Add(text.Mid(start, end - start));
        start = end + delimiter.GetLength();
    }
    pieces.Add(text.Mid(start));
    return pieces;
}

CString joinList(const CStringArray& pieces, const CString& delimiter)
{
    CString text;
    for (int i = 0; i < pieces.GetSize(); ++i)
        text += i == 0 ? pieces[i] : delimiter + pieces[i];
    return text;
}

void sortStringArray(CStringArray& texts)
{
    std::sort(texts.begin(), texts.end());
}
