#include "common/SpanList.h"

#include "base/StringUtil.h"

#include <cmath>
#include <numeric>

namespace {

bool appendItem(const CString& item, AcGeDoubleArray& spans)
{
    const int star = item.Find(L'*');
    const CString number = star < 0 ? item : CString(item.Left(star).TrimRight());
    const int count = star < 0 ? 1 : _wtoi(item.Mid(star + 1).TrimLeft());
    double span = 0;
    if (failed(parseDouble(number, span)) || !std::isfinite(span) || count == 0 ||
        count > kMaxSpanCount - spans.length())
        return false;
    for (int i = 0; i < count; ++i)
        spans.append(span);
    return true;
}

} // namespace

bool parseSpanList(const CString& text, AcGeDoubleArray& spans)
{
    AcGeDoubleArray parsed;
    for (const CString& item : splitList(text)) {
        if (!appendItem(item, parsed))
            return false;
    }
    if (text.IsEmpty() || !std::isfinite(std::accumulate(parsed.begin(), parsed.end(), 0.0)))
        return false;
    spans = parsed;
    return true;
}
