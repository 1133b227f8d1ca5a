/*
 * Covers the typed value lists and the database wrappers that store them as records. The list
 * tests turn a list into a resbuf chain, compare its codes and read it back; the Databases tests
 * then write the same sample list to a dictionary, and go on to files, inserted drawings, layouts
 * and the reactor. Positions 0 to 5 of that sample hold a string, a real, a 16-bit and a 32-bit
 * integer, a point and binary data, and the later index checks rely on this order.
 */
#include "support/Drawing.h"
#include "support/HostTest.h"
#include "wrap/CVykUtil.h"
#include "wrap/database/CVykDBReactor.h"
#include "wrap/database/CVykDatabase.h"
#include "wrap/database/CVykLayout.h"
#include "wrap/database/CVykXList.h"

#include <host/Documents.h>

using namespace support;
using namespace testing;
using enum VykResultCode;

namespace {

std::vector<int> codesOf(const ResbufPtr& pChain)
{
    std::vector<int> codes;
    // The chain is linked through rbnext and ends at null, so an empty pointer gives an empty
    // vector.
    for (const resbuf* pNode = pChain.get(); pNode; pNode = pNode->rbnext)
        codes.push_back(pNode->restype);
    return codes;
}

std::vector<int> codesOf(const CVykXList& list)
{
    ResbufPtr pChain;
    list.toResbuf(pChain);
    return codesOf(pChain);
}

template <class List>
List oneOfEachKind()
{
    List list;
    list.setAppName(L"A");
    // 600 characters are more than a list keeps, which the reading test uses to check the cut.
    list.addString(std::wstring(600, L'x').c_str());
    list.addReal(2.5);
    list.addInt16(-5);
    list.addInt32(70000);
    list.addPointXYZ(1, 2, 3);
    // The length is passed because the data contains a zero byte that would end a plain string.
    list.addBinary("a\0b", 3);
    return list;
}

TEST(ValueLists, WriteTheCodesOfTheirStore)
{
    CVykXDataList data = oneOfEachKind<CVykXDataList>();
    EXPECT_THAT(codesOf(data), ElementsAre(1001, 1000, 1040, 1070, 1071, 1010, 1004));
    // The braces enclose the values but not the application name, which stays in front.
    EXPECT_THAT(codesOf(data.toBracedXData()), ElementsAre(1001, 1002, 1000, 1040, 1070, 1071, 1010, 1004, 1002));
    EXPECT_THAT(codesOf(oneOfEachKind<CVykXRecordList>()), ElementsAre(300, 40, 70, 90, 10, 310));
    // Converting drops the application name and maps each code to its record form, such as 1070 to
    // 70 and 1071 to 90.
    data.convertToRecordCodes();
    EXPECT_THAT(codesOf(data), ElementsAre(300, 40, 70, 90, 10, 310));

    ResbufPtr pChain;
    // An empty list refuses to write instead of producing an empty chain.
    EXPECT_EQ(CVykXDataList().toResbuf(pChain), Failed);
    EXPECT_EQ(CVykXRecordList().toResbuf(pChain), Failed);
}

TEST(ValueLists, ReadBackWhatTheyWrote)
{
    CVykXDataList list;
    ASSERT_EQ(list.fromResbuf(oneOfEachKind<CVykXDataList>().toBracedXData().get()), Ok);
    CString text;
    double real = 0;
    int small = 0;
    int large = 0;
    AcGePoint3d point;
    XListBytes bytes;
    // Neither the application name nor the braces take up a position, so the string is at 0.
    list.getString(0, text);
    list.getReal(1, real);
    list.getInt16(2, small);
    list.getInt32(3, large);
    list.getPoint(4, point);
    list.getBinaryCopy(5, bytes);
    EXPECT_STREQ(list.getAppName(), L"A");
    EXPECT_EQ(text.GetLength(), 511);
    EXPECT_EQ(std::tuple(small, large, point), std::tuple(-5, 70000, AcGePoint3d(1, 2, 3)));
    EXPECT_THAT(bytes, ElementsAre('a', 0, 'b'));

    // Index 0 exists but holds a string; -1 and 6 lie outside the six values. The real read
    // earlier must survive all three failures.
    for (int wrongIndex : {-1, 0, 6})
        EXPECT_EQ(list.getReal(wrongIndex, real), Failed);
    EXPECT_EQ(real, 2.5);
    // A buffer of two bytes is refused for three bytes of data.
    EXPECT_EQ(list.getBinary(5, bytes.data(), 2), Failed);
}

TEST(ValueLists, TakeForeignCodesByTheirRange)
{
    // Related codes fall back to one basic code: 1003 becomes 1000, 1041 becomes 1040 and 1013
    // becomes 1010. Code 999 is skipped by both lists, and 40 is taken only by the record list.
    const ResbufPtr pChain(
        acutBuildList(1001, L"A", 1003, L"L", 1041, 2.0, 999, L"skipped", 1013, AcGePoint3d(), 40, 1.5));
    CVykXDataList data;
    EXPECT_EQ(data.fromResbuf(pChain.get()), Ok);
    EXPECT_THAT(codesOf(data), ElementsAre(1001, 1000, 1040, 1010));

    CVykXRecordList record;
    // Reading starts at the second node because a record list refuses a chain that begins with an
    // application name. The chain stays owned by pChain.
    EXPECT_EQ(record.fromResbuf(pChain->rbnext), Ok);
    EXPECT_THAT(codesOf(record), ElementsAre(300, 40, 10, 40));
    EXPECT_EQ(record.fromResbuf(pChain.get()), Failed);
    // The failed read has also emptied the list, which held four values before.
    EXPECT_EQ(record.count(), 0);
}

struct Databases : HostTest {
    // Built without arguments, the wrapper works on the current drawing. The HostTest base is
    // constructed before this member.
    CVykDatabase db;
};

TEST_F(Databases, ARecordsDictionaryComesAndGoesWithIt)
{
    CVykXRecordList list = oneOfEachKind<CVykXRecordList>();
    EXPECT_EQ(db.hasRecord(L"D", L"R"), KeyNotFound);
    EXPECT_EQ(db.removeRecord(L"D", L"R"), KeyNotFound);
    ASSERT_EQ(db.writeRecord(L"D", L"R", list), Ok);

    // Within an existing dictionary, removing an unknown key succeeds and looking for one gives
    // Failed. KeyNotFound from these two calls means that the dictionary itself is missing.
    EXPECT_EQ(db.removeRecord(L"D", L"other"), Ok);
    EXPECT_EQ(db.hasRecord(L"D", L"other"), Failed);
    EXPECT_EQ(db.readRecord(L"D", L"other", list), KeyNotFound);
    list.clear();
    EXPECT_EQ(db.readRecord(L"D", L"R", list), Ok);
    EXPECT_EQ(list.count(), 6);

    // Writing an empty list reports Failed but also removes the old record, and the dictionary
    // goes with its last record.
    EXPECT_EQ(db.writeRecord(L"D", L"R", CVykXRecordList()), Failed);
    EXPECT_EQ(db.hasRecord(L"D", L"R"), KeyNotFound);
    EXPECT_NE(db.writeRecord(L"D", L"", list), Ok) << "the host refuses an empty key";
}

TEST_F(Databases, ARecordInExtendedDataFormIsRewrittenWhenRead)
{
    // The record is stored with extended data codes on purpose. Reading must deliver the six
    // values and also replace the stored chain, which is then fetched directly to prove it.
    ASSERT_EQ(db.writeRecord(L"D", L"R", oneOfEachKind<CVykXDataList>()), Ok);
    CVykXRecordList list;
    EXPECT_EQ(db.readRecord(L"D", L"R", list), Ok);
    EXPECT_EQ(list.count(), 6);

    ResbufPtr pStored;
    CVykUtil::getDictionaryRecord(L"D", L"R", pStored);
    EXPECT_THAT(codesOf(pStored), ElementsAre(300, 40, 70, 90, 10, 310));
}

TEST_F(Databases, ReadsAFileAsideUnlessItIsOpen)
{
    add(Line{{0, 0}, {100, 0}});
    const CString path = modulePath("a.dwg");
    ASSERT_EQ(db.saveAs(path), Ok);
    CString name;
    db.getFileName(name);
    EXPECT_STREQ(name, path);

    CVykDatabase side;
    EXPECT_EQ(side.readDwg(path), Failed);
    EXPECT_NE(side.readDwg(modulePath("missing.dwg").c_str()), Ok);
    // After both refusals the wrapper still points at the current drawing.
    EXPECT_EQ(side.get(), db.get());

    // This loads the open file into a separate database, so the same line now exists in two
    // databases.
    ASSERT_EQ(side.readDwgAnyway(path), Ok);
    AcDbObjectIdArray ids;
    EXPECT_EQ(side.getEntityIds(ids, L"Model"), Ok);
    ASSERT_EQ(ids.length(), 1);
    EXPECT_NE(ids[0].database(), db.get());
    EXPECT_EQ(db.assign(side), Failed);

    EXPECT_EQ(side.attachDocument(L"other.dwg"), NotFound);
    // Attaching to the open document lets go of the side database, and ids taken from it become
    // invalid. The failed attach before must not do so yet.
    EXPECT_EQ(side.attachDocument(path), Ok);
    EXPECT_FALSE(ids[0].isValid()) << "the side database is gone";
}

TEST_F(Databases, InsertsADrawingAndNamesTheNewEntities)
{
    add(Line{{0, 0}, {100, 0}}, "A");
    saveDrawing(tempPath("a.dwg"));
    newDrawing();
    // The circle is there to show that only inserted entities are named, not those already
    // present.
    add(Circle{{0, 0}, 5});

    AcDbObjectIdArray ids;
    EXPECT_NE(CVykDatabase().insertDrawing(modulePath("missing.dwg").c_str(), ids), Ok);
    EXPECT_EQ(CVykDatabase().insertDrawing(modulePath("a.dwg").c_str(), ids), Ok);
    ASSERT_EQ(ids.length(), 1);
    EXPECT_EQ(lineOf(ids[0]), (Line{{0, 0}, {100, 0}}));
    EXPECT_EQ(layerOf(ids[0]), "A");
}

TEST_F(Databases, ReportsAFailedInsertOrSave)
{
    add(Line{{0, 0}, {100, 0}});
    saveDrawing(tempPath("a.dwg"));
    CVykDatabase withoutModelSpace;
    // Passing false builds a database without the default contents, so there is no model space to
    // insert into.
    withoutModelSpace.setDatabase(new AcDbDatabase(false), true);
    AcDbObjectIdArray ids;
    EXPECT_NE(withoutModelSpace.insertDrawing(modulePath("a.dwg").c_str(), ids), Ok);
    EXPECT_NE(CVykDatabase::writeEmptyDrawing(modulePath("no/such/folder/a.dwg").c_str()), Ok);
}

TEST_F(Databases, ListsAndSwitchesLayouts)
{
    const CVykLayout layouts;
    CStringArray names;
    ASSERT_EQ(layouts.getNames(names), Ok);
    // names[1] is used below, so the test has to stop here if there is only one layout.
    ASSERT_GE(names.GetSize(), 2);
    EXPECT_STREQ(names[0], L"Model");

    EXPECT_EQ(layouts.setCurrent(names[1]), Ok);
    EXPECT_EQ(layouts.setCurrent(L"missing"), Failed);
    CString active;
    CString ofCurrentSpace;
    layouts.getCurrentName(active);
    // The current layout is asked for in two ways, and both must still name the one set before the
    // failed switch.
    db.getCurrentLayoutName(ofCurrentSpace);
    EXPECT_STREQ(active, names[1]);
    EXPECT_STREQ(ofCurrentSpace, names[1]);
}

TEST_F(Databases, TheReactorRecordsEntitiesOfItsSpaceOnly)
{
    // The reactor has to exist before the line is drawn, or the append would go unrecorded.
    const CVykDBReactor reactor(*acDocManagerPtr()->curDocument());
    const AcDbObjectId line = add(Line{{0, 0}, {100, 0}}, "a new layer");
    // The line is erased and then restored, and both changes are recorded as erasures, so its id
    // appears twice. The second pass has to open an erased object, which the last argument of
    // Opened allows.
    for (bool erasing : {true, false})
        Opened<AcDbObject>(line, AcDb::kForWrite, true)->erase(erasing);
    CStringArray layouts;
    CVykLayout().getNames(layouts);
    CVykLayout().setCurrent(layouts[1]);
    // The circle goes to another layout than the one the reactor started in, so it must not be
    // recorded.
    add(Circle{{0, 0}, 5});

    EXPECT_THAT(reactor.getAppendedIds(), ElementsAre(line));
    EXPECT_THAT(reactor.getErasedIds(), ElementsAre(line, line));
}

} // namespace
