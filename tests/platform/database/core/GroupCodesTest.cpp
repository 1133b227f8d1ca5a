#include "DatabaseTest.h"

#include "database/Loader.h"
#include "geometry/Angles.h"
#include "support/OutsideReader.h"
#include "support/UserFolder.h"
#include "system/Encoding.h"

#include <host/EntityLists.h>
#include <host/Layouts.h>

namespace host {
namespace {

using namespace support;
using testing::Contains;
using testing::ElementsAre;

class GroupCodes : public DatabaseTest {
protected:
    AcDbObjectId load(const wchar_t* type, const Groups& groups)
    {
        AcDbObject* entity = createObject(type, groups).release();
        return loader.entity(std::unique_ptr<AcDbEntity>(AcDbEntity::cast(entity)), groups);
    }

    void loadBlock(const wchar_t* name, const wchar_t* shown)
    {
        loader.beginBlock(Groups{{2, name}});
        load(L"INSERT", {{2, shown}});
        loader.endBlock({});
    }

    AcDbDatabase loaded{false};
    Loader loader{loaded};
};

TEST_F(GroupCodes, UnknownGroupsAreWrittenBackWhereTheyCame)
{
    loader.symbol(SymbolKind::Block, Groups{{5, L"1F"}, {2, L"*MODEL_SPACE"}});
    Groups record{{5, L"A0"},
                  {102, L"{OTHER"},
                  {330, loader.idOf(AcDbHandle(0xBAD))},
                  {102, L"}"},
                  {330, loaded.modelSpaceId()},
                  {100, L"AcDbEntity"},
                  {8, L"Undefined"},
                  {440, 33554687},
                  {100, L"AcDbLine"},
                  {10, AcGePoint3d(1, 2, 0)},
                  {11, AcGePoint3d(3, 4, 0)},
                  {62, 1},
                  {101, L"Embedded Object"},
                  {39, 9.0},
                  {100, L"OtherLine"},
                  {10, AcGePoint2d(9, 9)},
                  {1001, L"OTHER"},
                  {1000, L"data"}};
    const AcDbObjectId line = load(L"LINE", record);
    loader.finish();

    record.insert(record.begin(), {0, L"LINE"});
    EXPECT_EQ(groupsOf(*peek(line), Medium::File), record);
    EXPECT_TRUE(peek<AcDbEntity>(line)->color().isByLayer());
    EXPECT_FALSE(findSymbol(loaded, SymbolKind::Application, L"OTHER").isNull());
}

TEST_F(GroupCodes, MissingAndRepeatedHandlesAreReplacedAndAllThatADrawingNeedsIsAdded)
{
    loader.headerVariable(L"CLAYER", {{8, L"wall"}});
    loader.symbol(SymbolKind::Layer, Groups{{2, L"Wall"}, {62, -3}, {6, L"Dashed"}});
    loader.symbol(SymbolKind::Linetype, Groups{{5, L"2"}, {2, L"DASHED"}, {49, 5.0}, {49, -2.0}});
    const AcDbObjectId first = load(L"LINE", {{5, L"3"}});
    const AcDbObjectId onPaper = load(L"LINE", {{5, L"3"}, {67, 1}, {62, 5}});
    loader.finish();

    const ObjectStore& objects = loaded.parts().objects;
    for (std::size_t index = 0; index < objects.size(); ++index)
        EXPECT_EQ(objects.find(objects.idAt(index).handle()), objects.idAt(index));
    EXPECT_EQ(first.handle(), AcDbHandle(3));
    EXPECT_THAT(contentsOf(loaded.paperSpaceId()), ElementsAre(onPaper));
    EXPECT_EQ(peek<AcDbEntity>(onPaper)->colorIndex(), 5);

    const auto& layer = *peek<AcDbLayerTableRecord>(loaded.clayer());
    EXPECT_TRUE(layer.isOff());
    EXPECT_EQ(layer.color().colorIndex(), 3);
    EXPECT_THAT(peek<AcDbLinetypeTableRecord>(layer.linetypeObjectId())->dashes(), ElementsAre(5, -2));
    EXPECT_STREQ(AcDbLayoutManager().findActiveLayout(false, &loaded), L"Layout1");
    EXPECT_STREQ(symbolName(loaded.textstyle()), L"Standard");
}

TEST_F(GroupCodes, BlocksThatContainEachOtherAreRefused)
{
    loadBlock(L"A", L"B");
    loadBlock(L"B", L"A");
    EXPECT_THROW(loader.finish(), BadGroups);
}

TEST_F(GroupCodes, AReferenceThatShowsASpaceIsLeftOut)
{
    for (const wchar_t* space : {L"*Model_Space", L"*PAPER_SPACE"})
        EXPECT_TRUE(load(L"INSERT", {{2, space}, {10, 0.0}, {20, 0.0}}).isNull()) << space;
    EXPECT_EQ(loaded.parts().mends.count(FileMend::DroppedEntity), 2u);
    EXPECT_TRUE(peek<AcDbBlockTableRecord>(loaded.modelSpaceId())->entityIds().empty());
}

TEST_F(GroupCodes, AnglesAreRoundDegreesInFilesAndRadiansInLists)
{
    const AcDbArc arc({}, 1, toRadians(30), toRadians(57));
    EXPECT_THAT(groupsOf(arc, Medium::File), testing::IsSupersetOf({Group{50, 30.0}, Group{51, 57.0}}));
    EXPECT_THAT(groupsOf(arc, Medium::List), Contains(Group{50, toRadians(30)}));
}

TEST_F(GroupCodes, AListMakesAnEntityOnTheCurrentLayerAndAnEntityGivesItsList)
{
    drawing.setClayer(layerIn(drawing, L"Area"));
    const Chain arc(acutBuildList(RTDXF0, L"ARC", 100, L"AcDbCircle", 10, AcGePoint3d(1, 2, 0), 40, 3.0, 100,
                                  L"AcDbArc", 50, 0.0, 51, kHalfPi, RTNONE));
    ASSERT_EQ(acdbEntMake(arc.get()), RTNORM);
    ads_name last;
    acdbEntLast(last);
    ASSERT_EQ(acdbEntMake(Chain(acdbEntGet(last)).get()), RTNORM);
    EXPECT_THAT(arcs("Area"), ElementsAre(Arc{{1, 2}, 3, 0, 90}, Arc{{1, 2}, 3, 0, 90}));

    for (resbuf* bad : {acutBuildList(RTDXF0, L"LINE", 8, L"Missing"), acutBuildList(RTDXF0, L"LAYER", 2, L"A"),
                        acutBuildList(RTDXF0, L"SEQEND"), acutBuildList(RTDXF0, L"LINE", 10, L"no point")})
        EXPECT_EQ(acdbEntMake(Chain(bad).get()), RTERROR);
}

TEST_F(GroupCodes, RecordsGroupsAndDrawOrderSurviveAFileThatAnOutsideReaderAccepts)
{
    const Groups values{{300, L"A3"}, {280, 1}, {40, 0.1}, {10, AcGePoint3d(1, 2, 3)}, {310, Bytes{0, 255}}};
    const Groups extendedForm{{1001, L"ACAD"}, {1070, 2}};
    for (const auto& [key, data] : {std::pair{L"Values", values}, {L"Extended", extendedForm}}) {
        auto record = std::make_unique<AcDbXrecord>();
        record->setFromRbChain(*Chain(toChain(data)));
        addEntry(drawing.namedObjectsDictionaryId(), key, std::move(record));
    }
    const Ids ids{addLine(model), addLine(model), addLine(model)};
    addGroup(L"Kept", {ids[0], ids[2]});
    addGroup(L"Emptied", {ids[2]});
    AcDbSortentsTable* order = nullptr;
    Editing<AcDbBlockTableRecord>(model)->getSortentsTable(order, AcDb::kForWrite, true);
    order->moveToTop({ids[0]});
    order->close();
    eraseObject(ids[2]);

    const UserFolder folder;
    const std::string path = folder.path("plan.dwg");
    AcDbDatabase reread(false);
    ASSERT_EQ(drawing.saveAs(fromUtf8(path).c_str()), Acad::eOk);
    ASSERT_EQ(reread.readDwgFile(fromUtf8(path).c_str()), Acad::eOk);
    EXPECT_EQ(auditComplaints(path), "");

    const auto dataOf = [&](const wchar_t* key) {
        resbuf* chain = nullptr;
        peek<AcDbXrecord>(peek<AcDbDictionary>(reread.namedObjectsDictionaryId())->idOf(key))->rbChain(&chain);
        return groupsIn(chain);
    };
    EXPECT_EQ(dataOf(L"Values"), values);
    EXPECT_EQ(dataOf(L"Extended"), extendedForm);
    Ids entities = contentsOf(reread.modelSpaceId());
    sortByDrawOrder(entities);
    ASSERT_EQ(entities.size(), 2u);
    EXPECT_EQ(entities.back().handle(), ids[0].handle());
    EXPECT_THAT(groupsHolding(entities.back()), testing::SizeIs(1));
}

} // namespace
} // namespace host
