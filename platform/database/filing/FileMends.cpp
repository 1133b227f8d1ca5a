/*
 * Turns the counts of repairs, one for each kind, into one line of text for the user.
 */
#include "database/FileMends.h"

#include <host/Format.h>

#include <algorithm>

namespace host {
namespace {

// In the order of FileMend.
constexpr const wchar_t* kWhatWasMended[] = {
    L"名前から求めた参照",
    L"読めずに外した参照",
    L"所属のないレコードの読み飛ばし",
    L"名前のない空のブロックの省略",
    L"辞書への未登録オブジェクトの登録",
    L"無効な透過性・線の太さの修正",
    L"無効な画層名の変更",
    L"所有者の修正",
    L"ブロックのない寸法への空のブロックの追加",
    L"読み込めない図形の省略",
};

} // namespace

bool FileMends::empty() const
{
    return std::all_of(counts_.begin(), counts_.end(), [](std::size_t count) { return count == 0; });
}

std::wstring FileMends::summary() const
{
    std::wstring text;
    for (std::size_t kind = 0; kind < counts_.size(); ++kind) {
        // The kind indexes both the counts and the labels. The separator goes in only once text
        // holds something, so a single kind shows none.
        if (counts_[kind] != 0)
            text += format(L"%s%s %d 件", text.empty() ? L"" : L"、", kWhatWasMended[kind], counts_[kind]);
    }
    return text;
}

} // namespace host
