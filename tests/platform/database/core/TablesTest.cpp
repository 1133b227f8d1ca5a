/*
 * Checks the rules of a drawing's named things: symbol tables, groups, dictionaries, layouts and
 * draw order. The fixture adds helpers that try a name and hand back the status or the name that
 * resulted. Tests then look records up by name, rename or erase them and compare what the drawing
 * allows before and after. Order matters throughout, since a name or a layer becomes free only
 * when its last holder has gone.
 */
#include "DatabaseTest.h"

#include "database/Usage.h"

#include <host/Layouts.h>

namespace host {
namespace {

using testing::ElementsAre;

class Tables : public DatabaseTest {
protected:
    // The status comes from the table's add, which is where a bad or taken name is refused. On
    // failure the unique_ptr still owns the layer and destroys it; on success the table has it, so
    // it is released and only closed.
    Acad::ErrorStatus addLayerNamed(const wchar_t* name)
    {
        auto layer = std::make_unique<AcDbLayerTableRecord>();
        layer->adoptName(name);
        const Acad::ErrorStatus status =
            Opened<AcDbLayerTable>(drawing.layerTableId(), AcDb::kForWrite)->add(layer.get());
        if (status == Acad::eOk)
            layer.release()->close();
        return status;
    }

    // Returns the name the block has once it is in the table, which differs from the one passed in
    // when that asks for an anonymous block.
    std::wstring addBlockNamed(const wchar_t* name)
    {
        auto block = std::make_unique<AcDbBlockTableRecord>();
        block->setName(name);
        return symbolName(addSymbol(drawing, SymbolKind::Block, std::move(block)));
    }
};

TEST_F(Tables, NamesIgnoreCaseMustBeValidAndAreFreedByErasingAndRenaming)
{
    // The name *U is refused for a layer, although a block may have such a name.
    for (const wchar_t* invalid : {L"", L"  ", L"a/b", L"a,b", L"*U", L"a\nb"})
        EXPECT_EQ(addLayerNamed(invalid), Acad::eInvalidSymbolTableName) << invalid;
    ASSERT_EQ(addLayerNamed(L"Wall"), Acad::eOk);
    EXPECT_EQ(addLayerNamed(L"WALL"), Acad::eDuplicateRecordName);

    const AcDbObjectId wall = findSymbol(drawing, SymbolKind::Layer, L"wall");
    // Layer 0 exists from the start, so renaming collides just as adding does. The failed call
    // keeps the old name, and the rename after it frees Wall for a new layer.
    EXPECT_EQ(Editing<AcDbLayerTableRecord>(wall)->setName(L"0"), Acad::eDuplicateRecordName);
    EXPECT_EQ(Editing<AcDbLayerTableRecord>(wall)->setName(L"通り芯"), Acad::eOk);
    EXPECT_EQ(findSymbol(drawing, SymbolKind::Layer, L"通り芯"), wall);
    EXPECT_EQ(addLayerNamed(L"WALL"), Acad::eOk);
    eraseObject(wall);
    EXPECT_EQ(addLayerNamed(L"通り芯"), Acad::eOk);
}

TEST_F(Tables, AnonymousBlocksGetFreshNames)
{
    blockIn(drawing, L"*D1");
    const std::wstring first = addBlockNamed(L"*D");
    // The inner call adds a second anonymous block while the matcher is built, so the first name
    // is compared with *D1, which was taken beforehand, and with the next fresh one.
    EXPECT_THAT(first, testing::AllOf(testing::Ne(L"*D"), testing::Ne(L"*D1"), testing::Ne(addBlockNamed(L"*D"))));
    EXPECT_TRUE(first.starts_with(L"*D"));
    EXPECT_TRUE(addBlockNamed(L"*").starts_with(L"*U"));
}

// The layer is held by a line inside Door, and Door by its reference in model space. They can
// therefore be released only from the outside in: the reference, then the block, then the layer.
TEST_F(Tables, WhatIsInUseStays)
{
    const AcDbObjectId door = blockIn(drawing, L"Door");
    const AcDbObjectId layer = layerIn(drawing, L"Fittings");
    Editing<AcDbEntity>(addLine(door))->setLayer(layer);
    const AcDbObjectId reference = addReference(model, door);

    EXPECT_TRUE(symbolsInUse(drawing).contains(door));
    for (const AcDbObjectId needed : {layer, drawing.layerZero(), model, drawing.layerTableId()})
        EXPECT_EQ(Editing<>(needed)->erase(), Acad::eCannotBeErased);
    EXPECT_EQ(Editing<AcDbLayerTableRecord>(drawing.clayer())->setIsFrozen(true), Acad::eInvalidInput);

    eraseObject(reference);
    EXPECT_FALSE(symbolsInUse(drawing).contains(door));
    eraseObject(door);
    EXPECT_EQ(Editing<>(layer)->erase(), Acad::eOk);
}

TEST_F(Tables, GroupsDropErasedMembersAndRefuseATakenName)
{
    const AcDbObjectId kept = addLine(model);
    const AcDbObjectId erased = addLine(model);
    // A member given twice is kept once, and an erased one is left out of the list even while the
    // group stays open.
    const Editing<AcDbGroup> group(addGroup(L"Walls", {kept, erased, kept}));
    const Editing<AcDbGroup> anonymous(addGroup(L"*", {kept}));
    eraseObject(erased);

    AcDbObjectIdArray members;
    group->allEntityIds(members);
    EXPECT_THAT(members, ElementsAre(kept));
    EXPECT_EQ(group->append(kept), Acad::eAlreadyInGroup);
    EXPECT_STREQ(anonymous->name(), L"*A1");
    EXPECT_EQ(anonymous->setName(L"WALLS"), Acad::eDuplicateKey);
    // A group's name cannot be taken over by a new entry: the answer is a null id, and the group
    // Walls stays.
    EXPECT_TRUE(addEntry(drawing.groupDictionaryId(), L"walls", std::make_unique<AcDbGroup>()).isNull());

    Editing<AcDbDictionary>(drawing.groupDictionaryId())->remove(anonymous->objectId());
    EXPECT_THAT(groupsHolding(kept), ElementsAre(group->objectId()));
}

TEST_F(Tables, AnExtensionDictionaryGoesOnlyWhenItIsEmpty)
{
    const Editing<> line(addLine(model));
    ASSERT_EQ(line->createExtensionDictionary(), Acad::eOk);
    const AcDbObjectId replaced = addEntry(line->extensionDictionary(), L"Note", std::make_unique<AcDbXrecord>());
    // Here the same name in other letters does replace the entry and erases the old record. One
    // entry remains, so the dictionary is not yet empty.
    addEntry(line->extensionDictionary(), L"NOTE", std::make_unique<AcDbXrecord>());
    EXPECT_TRUE(replaced.isErased());
    EXPECT_EQ(line->releaseExtensionDictionary(), Acad::eContainerNotEmpty);

    EXPECT_EQ(Editing<AcDbDictionary>(line->extensionDictionary())->remove(L"note"), Acad::eOk);
    EXPECT_EQ(line->releaseExtensionDictionary(), Acad::eOk);
    EXPECT_TRUE(line->extensionDictionary().isNull());
}

TEST_F(Tables, EachLayoutKeepsItsSpaceWhenAnotherBecomesCurrent)
{
    const AcDbLayoutManager& layouts = *acdbHostApplicationServices()->layoutManager();
    EXPECT_STREQ(layouts.findActiveLayout(true), L"Model");
    EXPECT_EQ(layouts.setCurrentLayout(L"Missing"), Acad::eKeyNotFound);

    for (const wchar_t* name : {L"Layout2", L"Layout1", L"Model"}) {
        // Read before switching, so that the comparison shows the layout still has the space it
        // had.
        const AcDbObjectId space = peek<AcDbLayout>(layouts.findLayoutNamed(name))->getBlockTableRecordId();
        ASSERT_EQ(layouts.setCurrentLayout(name), Acad::eOk);
        EXPECT_EQ(drawing.currentSpaceId(), space);
        EXPECT_STREQ(layouts.findActiveLayout(true), name);
    }
    // No block may be left with a name containing leaving once the switches are done.
    EXPECT_THAT(support::blockNames(), testing::Not(testing::Contains(testing::HasSubstr("leaving"))));
}

TEST_F(Tables, DrawOrderMovesEntitiesAndPutsLaterOnesOnTop)
{
    const Ids ids{addLine(model), addLine(model), addLine(model)};
    AcDbSortentsTable* table = nullptr;
    // The final true asks for the table to be made if there is none. It comes back open for write,
    // so it is closed before the order is used.
    ASSERT_EQ(Editing<AcDbBlockTableRecord>(model)->getSortentsTable(table, AcDb::kForWrite, true), Acad::eOk);
    // Starting from 0, 1, 2, moving 0 to the top gives 1, 2, 0, and moving 2 to the bottom gives
    // 2, 1, 0.
    EXPECT_EQ(table->moveToTop({ids[0]}), Acad::eOk);
    EXPECT_EQ(table->moveToBottom({ids[2]}), Acad::eOk);
    EXPECT_EQ(table->moveToTop({addLine(drawing.paperSpaceId())}), Acad::eInvalidInput);
    table->close();
    // All three lines run through (5, 0), so the pick is decided by draw order alone.
    EXPECT_EQ(drawing.parts().index.pick(model, {5, 0}, 1), ids[0]);

    const AcDbObjectId later = addLine(model);
    Ids order = contentsOf(model);
    sortByDrawOrder(order);
    EXPECT_THAT(order, ElementsAre(ids[2], ids[1], ids[0], later));
}

} // namespace
} // namespace host
