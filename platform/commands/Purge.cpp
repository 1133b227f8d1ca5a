/*
 * Erases blocks that the drawing does not use, out of those whose names the user gives. The
 * command asks for the names and whether to confirm, gets its candidates from unusedBlocks(), then
 * asks about and erases them one by one. The list is settled before the first erasure and is not
 * worked out again.
 */
#include "commands/Bodies.h"

#include "commands/Questions.h"
#include "database/Access.h"
#include "database/Usage.h"
#include "editor/Drawing.h"
#include "system/Text.h"

#include <host/Blocks.h>
#include <host/Database.h>

namespace host::commands {
namespace {

constexpr const wchar_t* kEveryName = L"*";

/// `names` are separated by commas.
std::vector<AcDbObjectId> unusedBlocks(const std::wstring& names)
{
    const auto* const table = peek<AcDbBlockTable>(drawing().blockTableId());
    std::vector<AcDbObjectId> blocks;
    if (names == kEveryName)
        blocks = table->recordIds();
    for (const std::wstring_view name : split(names, L','))
        blocks.push_back(table->idOf(std::wstring(name).c_str()));

    const auto inUse = symbolsInUse(drawing());
    // Names without a block leave null ids, which go out here together with the blocks in use.
    std::erase_if(blocks, [&](AcDbObjectId id) { return id.isNull() || inUse.contains(id); });
    return blocks;
}

} // namespace

Task<> purge()
{
    co_await Question(PromptKind::Keyword, L"\n名前削除する項目の種類を入力 [ブロック(B)]: ")
        .orKeywords(L"Blocks")
        .required();
    const Reply names = co_await Question(PromptKind::Text, L"\n名前削除する名前を入力 <*>: ").takingSpaces();
    const bool confirmsEach = co_await askYesNo(L"名前ごとに確認しますか?", true);

    const std::vector<AcDbObjectId> blocks = unusedBlocks(names.isEnter() ? kEveryName : names.text);
    if (blocks.empty() && !isCommandDriven())
        acedPrompt(L"\n未使用のブロックは見つかりません");
    for (const AcDbObjectId block : blocks) {
        bool wanted = true;
        if (confirmsEach) {
            // A name typed twice, as in "A,A", is listed twice, so the block may already be
            // erased; without the true, peek() would then give null.
            const std::wstring name = peek<AcDbBlockTableRecord>(block, true)->name();
            wanted = co_await askYesNo(format(L"ブロック \"%s\" を名前削除しますか?", name), false);
        }
        if (wanted)
            eraseObject(block);
    }
}

} // namespace host::commands
