/*
 * Inserts a block by name, defining it from a drawing file when the drawing has no such block. The
 * definition is settled before the first prompt, so an unknown name fails at once. One
 * AcDbBlockReference is then carried through the prompts for position, scale and rotation, serving
 * as the preview on the way. It joins the drawing only at the end, so a command that stops earlier
 * adds no reference.
 */
#include "commands/Bodies.h"

#include "commands/Questions.h"
#include "database/Access.h"
#include "editor/Drawing.h"
#include "editor/Screen.h"
#include "editor/SystemVariables.h"

#include <host/BlockReference.h>
#include <host/Blocks.h>
#include <host/Database.h>

namespace host::commands {
namespace {

std::wstring stemOf(const std::wstring& path)
{
    // Without a separator find_last_of gives npos, and adding 1 wraps to 0, which keeps the whole
    // name. "parts\bolt.m8.dwg" yields "bolt.m8", as only the last dot counts.
    const std::wstring file = path.substr(path.find_last_of(L"\\/") + 1);
    return file.substr(0, file.rfind(L'.'));
}

AcDbObjectId defineFromFile(const std::wstring& name)
{
    auto path = findSupportFile(name);
    // The name is tried as typed first, so "bolt.dwg" is found directly and "bolt" on this second
    // attempt.
    if (!path)
        path = findSupportFile(name + L".dwg");
    if (!path)
        throw CommandFailure(format(L"ブロックもファイルも見つかりません: %s", name));

    AcDbDatabase source(false);
    if (source.readDwgFile(path->c_str()) != Acad::eOk)
        throw CommandFailure(source.fileError());
    AcDbObjectId block;
    // The block is named after the file found, not after what was typed: "parts\bolt" is defined
    // as "bolt".
    if (drawing().insert(block, stemOf(*path).c_str(), &source) != Acad::eOk)
        throw CommandFailure(format(L"ブロックとして定義できません: %s", name));
    return block;
}

AcDbObjectId definitionNamed(const std::wstring& name)
{
    const AcDbObjectId known = peek<AcDbBlockTable>(drawing().blockTableId())->idOf(name.c_str());
    // A definition in the drawing goes before a file of the same name. Layouts sit in the block
    // table too but are not insertable blocks here, so their names are looked up as files.
    return known.isNull() || peek<AcDbBlockTableRecord>(known)->isLayout() ? defineFromFile(name) : known;
}

Task<double> askForFactor(std::wstring prompt, double usual)
{
    const Reply reply = co_await Question(PromptKind::Real, prompt).withFlags(RSG_NOZERO);
    co_return reply.numberOr(usual);
}

/// True when the scale was given on the way, and need not be asked for.
Task<bool> askForPosition(AcDbBlockReference& reference)
{
    Question question(PromptKind::Point, L"\n挿入位置を指定 または [尺度(S)]: ");
    // The handler keeps a reference to the caller's object, which must therefore outlive the
    // question; insertNamed owns it throughout.
    question.orKeywords(L"Scale").required().tracking([&reference](const AcGePoint3d& cursor) {
        reference.setPosition(cursor);
        overlay().preview.entity = &reference;
    });
    // isScaled turns true only after a round that set a factor. Scale may be chosen repeatedly,
    // and the last factor counts.
    for (bool isScaled = false;; isScaled = true) {
        const Reply reply = co_await question;
        if (reply.kind == Reply::Kind::Point) {
            reference.setPosition(reply.point);
            co_return isScaled;
        }
        const double factor = co_await askForFactor(L"\nXYZ 軸の尺度を指定 <1>: ", 1);
        reference.setScaleFactors(AcGeScale3d(factor));
    }
}

Task<> askForScale(AcDbBlockReference& reference)
{
    const double x = co_await askForFactor(L"\nX 方向の尺度を入力 <1>: ", 1);
    const double y = co_await askForFactor(L"\nY 方向の尺度を入力 <X 方向と同じ>: ", x);
    // Z takes the size of X without its sign, so mirroring stays in the plane. For x = -2 and
    // Enter for Y, the scale is (-2, -2, 2).
    reference.setScaleFactors({x, y, std::abs(x)});
}

Task<> askForRotation(AcDbBlockReference& reference)
{
    Question question(PromptKind::Angle, L"\n回転角度を指定 <0>: ");
    question.from(reference.position()).tracking([&reference](const AcGePoint3d& cursor) {
        reference.setRotation((cursor - reference.position()).convert2d().angle());
        overlay().preview.entity = &reference;
    });
    const Reply angle = co_await question;
    // Tracking has left the rotation at the last cursor position, so Enter must set it back to 0
    // explicitly.
    reference.setRotation(angle.numberOr(0));
}

void addDefaultAttributes(AcDbBlockReference& reference)
{
    for (const AcDbObjectId id : peek<AcDbBlockTableRecord>(reference.blockTableRecord())->entityIds()) {
        const auto* const definition = peek<AcDbAttributeDefinition>(id);
        if (!definition || definition->isConstant())
            continue;
        auto attribute = std::make_unique<AcDbAttribute>();
        // The attribute is placed by blockTransform, so position, scale and rotation must be final
        // by now. It is released only once the reference has accepted it; until then the
        // unique_ptr deletes it on failure.
        if (attribute->setAttributeFromBlock(definition, reference.blockTransform()) == Acad::eOk &&
            reference.appendAttribute(attribute.get()) == Acad::eOk)
            attribute.release()->close();
    }
}

} // namespace

Task<> insert()
{
    co_await insertNamed(co_await askForName(L"\nブロック名を入力: "));
}

Task<> insertNamed(std::wstring name)
{
    auto reference = std::make_unique<AcDbBlockReference>(AcGePoint3d::kOrigin, definitionNamed(name));
    reference->setDatabaseDefaults(&drawing());

    const bool isScaled = co_await askForPosition(*reference);
    if (!isScaled)
        co_await askForScale(*reference);
    co_await askForRotation(*reference);

    addDefaultAttributes(*reference);
    if (appendEntity(drawing().currentSpaceId(), std::move(reference)).isNull())
        throw CommandFailure(format(L"挿入できません: %s", name));
}

} // namespace host::commands
