#include "DatabaseTest.h"

#include "database/ObjectExtras.h"

#include <host/IdMapping.h>

namespace host {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::SizeIs;

class Copying : public DatabaseTest {
protected:
    AcDbDatabase file;
    AcDbIdMapping mapping;
};

TEST_F(Copying, ACloneGetsItsOwnAttributesAndDictionaryButNoGroup)
{
    const AcDbObjectId original = addReference(model, blockIn(drawing, L"Mark"));
    {
        const Editing<AcDbBlockReference> reference(original);
        auto* attribute = new AcDbAttribute;
        attribute->setTag(L"NUMBER");
        reference->appendAttribute(attribute);
        attribute->close();
        setExtendedData(*reference, L"APP", Groups{{1070, 7}});
        reference->createExtensionDictionary();
        addEntry(reference->extensionDictionary(), L"Note", std::make_unique<AcDbXrecord>());
    }
    addGroup(L"G", {original});

    ASSERT_EQ(drawing.deepCloneObjects({original, original}, model, mapping), Acad::eOk);
    ASSERT_THAT(mapping.pairs(), SizeIs(1));
    const auto& copy = *peek<AcDbBlockReference>(mapping.pairs()[0].value());
    ASSERT_THAT(copy.attributeIds(), SizeIs(1));
    EXPECT_STREQ(peek<AcDbAttribute>(copy.attributeIds()[0])->tag(), L"NUMBER");
    EXPECT_EQ(peek(copy.attributeIds()[0])->ownerId(), copy.objectId());
    EXPECT_THAT(extendedDataOf(copy, L"APP"), SizeIs(1));
    const auto& dictionary = *peek<AcDbDictionary>(copy.extensionDictionary());
    EXPECT_EQ(dictionary.ownerId(), copy.objectId());
    EXPECT_EQ(peek(dictionary.idOf(L"Note"))->ownerId(), dictionary.objectId());
    EXPECT_THAT(groupsHolding(copy.objectId()), testing::IsEmpty());
}

TEST_F(Copying, NothingIsCopiedWhenAnEntityIsErasedOrABlockWouldContainItself)
{
    const AcDbObjectId inner = blockIn(drawing, L"Inner");
    const AcDbObjectId outer = blockIn(drawing, L"Outer");
    addReference(outer, inner);
    const AcDbObjectId line = addLine(model);
    const AcDbObjectId erased = addLine(model);
    eraseObject(erased);

    EXPECT_EQ(drawing.deepCloneObjects({line, erased}, inner, mapping), Acad::eWasErased);
    EXPECT_EQ(drawing.deepCloneObjects({line, addReference(model, outer)}, inner, mapping), Acad::eSelfReference);
    EXPECT_TRUE(addReference(inner, outer).isNull());
    addReference(file.modelSpaceId(), blockIn(file, L"OUTER"));
    AcDbObjectId block;
    EXPECT_EQ(drawing.insert(block, L"Inner", &file), Acad::eSelfReference);
    EXPECT_THAT(contentsOf(inner), testing::IsEmpty());
}

TEST_F(Copying, InsertingRedefinesTheBlockAndBringsAllRecordsWhoseNamesAreFree)
{
    const AcDbObjectId frame = blockIn(drawing, L"Frame");
    addLine(frame, {0, 0}, {1, 1});
    const AcDbObjectId ownWall = layerIn(drawing, L"Wall", 1);
    const AcDbObjectId ownAnonymous = blockIn(drawing, L"*U1");

    const AcDbObjectId dashed = ensureSymbol(file, SymbolKind::Linetype, L"Dashed");
    Editing<AcDbLinetypeTableRecord>(dashed)->setDashes({5, -2});
    Editing<AcDbLayerTableRecord>(layerIn(file, L"Unused", 3))->setLinetypeObjectId(dashed);
    file.setClayer(layerIn(file, L"WALL", 2));
    addLine(blockIn(file, L"Spare"));
    addLine(blockIn(file, L"*U1"));
    setExtendedData(*Editing<>(addLine(file.modelSpaceId(), {0, 0}, {420, 0})), L"APP", Groups{{1070, 1}});
    addReference(file.modelSpaceId(), blockIn(file, L"*U1"));
    file.parts().header.set(L"INSBASE", Group{10, AcGePoint3d(7, 8, 0)});

    AcDbObjectId block;
    ASSERT_EQ(drawing.insert(block, L"FRAME", &file), Acad::eOk);

    EXPECT_EQ(block, frame);
    EXPECT_EQ(peek<AcDbBlockTableRecord>(frame)->origin(), AcGePoint3d(7, 8, 0));
    const Ids contents = contentsOf(frame);
    ASSERT_THAT(contents, SizeIs(2));
    EXPECT_EQ(lineOf(contents[0]), (Line{{0, 0}, {420, 0}}));
    EXPECT_EQ(peek<AcDbEntity>(contents[0])->layerId(), ownWall);
    EXPECT_EQ(peek<AcDbEntity>(contents[0])->linetypeId(), drawing.byLayerLinetype());
    EXPECT_EQ(peek<AcDbLayerTableRecord>(ownWall)->color().colorIndex(), 1);
    EXPECT_FALSE(findSymbol(drawing, SymbolKind::Application, L"APP").isNull());

    const AcDbObjectId anonymous = peek<AcDbBlockReference>(contents[1])->blockTableRecord();
    EXPECT_NE(anonymous, ownAnonymous);
    EXPECT_EQ(anonymous.database(), &drawing);
    EXPECT_THAT(contentsOf(anonymous), SizeIs(1));
    EXPECT_THAT(contentsOf(findSymbol(drawing, SymbolKind::Block, L"Spare")), SizeIs(1));
    const AcDbObjectId linetype =
        peek<AcDbLayerTableRecord>(findSymbol(drawing, SymbolKind::Layer, L"Unused"))->linetypeObjectId();
    EXPECT_EQ(linetype.database(), &drawing);
    EXPECT_THAT(peek<AcDbLinetypeTableRecord>(linetype)->dashes(), ElementsAre(5, -2));
}

TEST_F(Copying, EntitiesWrittenOutAndInsertedAgainMoveByTheBaseAndTheMatrix)
{
    const AcDbObjectId line = addLine(file.modelSpaceId(), {100, 100}, {110, 100});
    AcDbDatabase* written = nullptr;
    ASSERT_EQ(file.wblock(written, {line}, {100, 100, 0}), Acad::eOk);
    const std::unique_ptr<AcDbDatabase> owned(written);

    ASSERT_EQ(drawing.insert(AcGeMatrix3d::scaling(2), written), Acad::eOk);
    EXPECT_THAT(lines(), ElementsAre(Line{{0, 0}, {20, 0}}));
}

} // namespace
} // namespace host
