/*
 * Writes part or all of the drawing to a new file. The command settles the path first, then
 * gathers entity ids and a base point into Contents from one of three sources, and lastly has
 * wblock() copy them into a database of their own, which is saved and freed.
 */
#include "commands/Bodies.h"

#include "commands/Questions.h"
#include "database/Access.h"
#include "editor/Drawing.h"
#include "editor/Selecting.h"
#include "system/Paths.h"

#include <host/Blocks.h>
#include <host/Database.h>

#include <filesystem>
#include <memory>

namespace host::commands {
namespace {

struct Contents {
    std::vector<AcDbObjectId> entities;
    AcGePoint3d base;
};

std::wstring stemOf(const std::wstring& path)
{
    // Without a separator find_last_of() gives npos, and npos + 1 wraps to 0, so the whole path is
    // taken. Only the last dot counts: "door.v2.dwg" gives "door.v2".
    const std::wstring file = path.substr(path.find_last_of(L"\\/") + 1);
    return file.substr(0, file.rfind(L'.'));
}

Contents blockContents(const std::wstring& name)
{
    const AcDbObjectId id = peek<AcDbBlockTable>(drawing().blockTableId())->idOf(name.c_str());
    const auto* block = peek<AcDbBlockTableRecord>(id);
    // An unknown name ends here as a null block; layouts are refused too, so model space is
    // reached by "*" and not by its name.
    if (!block || block->isLayout())
        throw CommandFailure(format(L"ブロック %s はありません", name));
    return {block->entityIds(), block->origin()};
}

Task<Contents> chosenContents()
{
    const Reply base = co_await Question(PromptKind::Point, L"\n挿入基点を指定: ").required();
    std::vector<AcDbObjectId> chosen = co_await selectEntities();
    Contents contents;
    contents.entities = std::move(chosen);
    contents.base = base.point;
    co_return contents;
}

} // namespace

// A block, the whole model space ("*"), or chosen objects (Enter) become a drawing file of their own, with the base
// point as its origin.
Task<> writeBlock()
{
    std::wstring path = co_await askForName(L"\nファイル名を入力: ");
    // The ending must be added before the check below, so that "plan" is tested as "plan.dwg", the
    // file that will be written.
    if (std::filesystem::path(nativePath(path)).extension().empty())
        path += L".dwg";
    if (std::filesystem::exists(nativePath(path))) {
        const bool replaces = co_await askYesNo(L"\nこのファイルは既に存在します。置き換えますか?", false);
        if (!replaces)
            co_return;
    }

    const Reply answer = co_await Question(
        PromptKind::Text, L"\nブロック名を入力 [= (ファイル名と同じ)/* (図面全体)] <オブジェクトを選択>: ");
    Contents contents;
    if (answer.isEnter()) {
        Contents chosen = co_await chosenContents();
        contents = std::move(chosen);
    } else if (answer.text == L"*") {
        contents = {peek<AcDbBlockTableRecord>(drawing().modelSpaceId())->entityIds(), drawing().insbase()};
    } else {
        // For "=" the block has the file's name: "plan.dwg" looks for the block "plan".
        contents = blockContents(answer.text == L"=" ? stemOf(path) : answer.text);
    }

    AcDbObjectIdArray ids;
    for (const AcDbObjectId id : contents.entities)
        ids.append(id);
    AcDbDatabase* written = nullptr;
    if (drawing().wblock(written, ids, contents.base) != Acad::eOk)
        throw CommandFailure(L"書き出す図形を複写できません");
    // The new database belongs to the caller, and this owner frees it on the failing path too,
    // after fileError() has been read.
    const std::unique_ptr<AcDbDatabase> copy(written);
    if (copy->saveAs(path.c_str()) != Acad::eOk)
        throw CommandFailure(copy->fileError());
}

} // namespace host::commands
