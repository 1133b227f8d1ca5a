/*
 * Checks the general helpers in two settings. Status mapping, id arrays and buffer formatting work
 * on plain values and use bare tests, while variables, selections, commands, dictionaries and
 * paths need the host and its drawing, which the fixture provides. Where a helper prompts or
 * issues commands, the call is made inside run, and the arguments after the callable play the
 * user's answers. Many cases also pin down what a failed call leaves in its output.
 */
#include "editor/Host.h"
#include "support/Drawing.h"
#include "support/HostTest.h"
#include "wrap/CVykUtil.h"
#include "wrap/database/CVykDatabase.h"
#include "wrap/editor/CVykSS.h"
#include "wrap/editor/SysVarGuard.h"
#include "wrap/entities/CVykEntity.h"

#include <host/Menus.h>

#include <numbers>

using namespace support;
using namespace testing;
using enum VykResultCode;

namespace {

struct Util : HostTest {};

int intVariable(const ACHAR* name)
{
    // A failed read leaves the output alone, so -99 comes back for an unreadable variable and
    // can't be mistaken for a real 0 or 1.
    int value = -99;
    CVykUtil::getSysVarInt(name, value);
    return value;
}

TEST(ResultCodes, MapTheListedStatusesInOrderAndAllOthersToFailure)
{
    // Codes are handed out consecutively from 5 in list order: status 3 gives 5, 6 gives 6, 11
    // gives 8, and 130 ends at 26. Inserting or moving an entry shifts the codes after it.
    int code = 5;
    for (int status : {3, 6, 7, 11, 15, 16, 17, 20, 22, 24, 28, 34, 44, 45, 47, 80, 82, 83, 84, 85, 86, 130})
        EXPECT_EQ(static_cast<int>(CVykUtil::errorFromStatus(status)), code++) << status;
    // Several of these lie between listed statuses, such as 81 between 80 and 82, so the mapping
    // can't be done by ranges.
    for (int status : {1, 2, 4, 21, 23, 81})
        EXPECT_EQ(CVykUtil::errorFromStatus(status), Failed) << status;
    EXPECT_EQ(CVykUtil::errorFromStatus(0), Ok);
}

TEST(IdArrays, KeepTheirOrderAndCountOccurrences)
{
    // These ids refer to no object; they are just compared, so no drawing is needed.
    const AcDbObjectId a = AcDbObjectId::fromBits(1);
    const AcDbObjectId b = AcDbObjectId::fromBits(2);
    // Each id to remove cancels one occurrence, the earliest first. Taking one a from {a, b, a}
    // leaves {b, a}, and taking two from {a, b, a, a} leaves the same.
    EXPECT_THAT(CVykUtil::removeIds({a, b, a}, {a}), ElementsAre(b, a));
    EXPECT_THAT(CVykUtil::removeIds({a, b, a, a}, {a, a}), ElementsAre(b, a));
    // Duplicates already in the first list stay. Additions are checked against the growing result,
    // so the second b and the a are skipped.
    EXPECT_THAT(CVykUtil::addUniqueIds({a, a}, {b, b, a}), ElementsAre(a, a, b));
    EXPECT_THAT(CVykUtil::addUniqueId({a, b}, a), ElementsAre(a, b));

    // The output starts with stale ids to show that it is replaced. The return value holds the ids
    // the predicate turned down, here positions 0 and 2.
    AcDbObjectIdArray matched{a, a};
    const auto isSecond = [](AcDbObjectId, int index) { return index == 1; };
    EXPECT_THAT(CVykUtil::partitionIds({a, b, a}, isSecond, &matched), ElementsAre(a, a));
    EXPECT_THAT(matched, ElementsAre(b));
}

TEST(Diagnostics, DescribeEachBufferByItsType)
{
    // Result types print as a name and a colon, group codes as a dotted pair, and a point under a
    // group code without the dot. The -3 has no value, so the argument after it is already the
    // next code. The returned count is the number of buffers, ten here.
    const ResbufPtr pChain(acutBuildList(RTSHORT, 3, 70, -4, RTSTR, L"a", 8, L"b", 40, 1.5, RT3DPOINT,
                                         AcGePoint3d(1, 2, 3), 10, AcGePoint3d(1, 2, 3), 1071, 70000, -3, 1070, 1));
    CStringArray lines;
    EXPECT_EQ(CVykUtil::formatResbuf(pChain.get(), lines), 10);
    EXPECT_THAT(lines, ElementsAre(L"RTSHORT : 3", L"(70 . -4)", L"RTSTR : a", L"(8 . \"b\")", L"(40 . 1.500)",
                                   L"RT3DPOINT : 1.000, 2.000, 3.000", L"(10 1.000 2.000 3.000)", L"RTLONG : 70000",
                                   L"(-3)", L"(1070 . unknown type)"));
}

TEST_F(Util, SelectsAnObjectByPickOrByHandle)
{
    const AcDbObjectId line = add(Line{{0, 0}, {100, 0}});
    AcDbObjectId id;
    const auto choose = [&] { CVykUtil::selectObjectOrHandle(AcDb::kForRead, &id); };
    run(choose, "H", CVykEntity(line).getHandleText().str());
    EXPECT_EQ(id, line);
    run(choose, escape);
    // The id still held the line from the run before, so a null id shows that cancelling clears
    // the output.
    EXPECT_TRUE(id.isNull());
    EXPECT_THAT(transcript(), HasSubstr("Nothing Selected, Return Code==-5002"));
    run(choose, Point{50, 0});
    EXPECT_EQ(id, line);
}

TEST_F(Util, AFailedReadOfAVariableLeavesTheOutput)
{
    int number = 7;
    EXPECT_EQ(CVykUtil::getSysVarInt(L"NOSUCHVARIABLE", number), Failed);
    // CLAYER exists but holds text, so reading it as an integer fails just as an unknown name
    // does.
    EXPECT_EQ(CVykUtil::getSysVarInt(L"CLAYER", number), Failed);
    EXPECT_EQ(number, 7);
    EXPECT_EQ(CVykUtil::setSysVarString(L"CLAYER", L"missing"), Failed);

    AcGePoint3d corner;
    EXPECT_EQ(CVykUtil::setLimits(1, 2, 420, 297), Ok);
    EXPECT_EQ(CVykUtil::getSysVarPoint(L"LIMMAX", corner), Ok);
    EXPECT_EQ(corner, AcGePoint3d(420, 297, 0));
}

TEST_F(Util, SnapSettingsAreCheckedBeforeAnyIsWritten)
{
    // The angle is given in degrees while SNAPANG is in radians, so 90 reads back as pi / 2.
    SnapSettings snap{.angle = 90, .unitX = 455, .unitY = 910, .angleUnit = SnapSettings::AngleUnit::Degrees};
    snap.mode = VykSwitchState::On;
    ASSERT_EQ(CVykUtil::setSnapSettings(snap), Ok);
    snap.angle = 90.5;
    // The unit changes along with the refused angle: if the helper wrote values as it checked
    // them, 1 would appear below in place of 455.
    snap.unitX = 1;
    EXPECT_EQ(CVykUtil::setSnapSettings(snap), Failed);

    double angle = 0;
    AcGePoint2d unit;
    CVykUtil::getSysVarReal(L"SNAPANG", angle);
    CVykUtil::getSnapUnit(unit.x, unit.y);
    EXPECT_DOUBLE_EQ(angle, std::numbers::pi / 2);
    EXPECT_EQ(unit, AcGePoint2d(455, 910));
    EXPECT_EQ(intVariable(L"SNAPMODE"), 1);
}

TEST_F(Util, TheGuardPutsAVariableBack)
{
    CVykUtil::setSysVarInt(L"OSMODE", 35);
    {
        const QuietCommands quiet;
        EXPECT_EQ(intVariable(L"OSMODE"), 0);
    }
    EXPECT_EQ(intVariable(L"OSMODE"), 35);
    // A guard on an unknown variable converts to false, so callers can tell that it holds nothing.
    EXPECT_FALSE(SysVarGuard(L"NOSUCHVARIABLE", 1));
}

TEST_F(Util, PixelsMeasureTheView)
{
    run([] { EXPECT_EQ(CVykUtil::zoomWindow(0, 0, 8000, 6000), Ok); });
    // The distance between two neighbouring pixels gives the world size of one, independently of
    // the helper under test. The tolerance is one pixel in a hundred, enough for rounding.
    const double onePixel = CVykUtil::pixelToWorld(1, 0, 1).x - CVykUtil::pixelToWorld(0, 0, 1).x;
    ASSERT_GT(onePixel, 0);
    EXPECT_NEAR(CVykUtil::pixelsToDrawingUnits(100, 1), 100 * onePixel, onePixel);
    EXPECT_EQ(intVariable(L"EXPERT"), 0);
}

TEST_F(Util, SelectsFromTheWholeDrawing)
{
    const AcDbObjectId line = add(Line{{0, 0}, {100, 0}}, "A");
    const AcDbObjectId circle = add(Circle{{0, 0}, 5}, "B");
    addLayer("Empty");

    CVykSS set;
    EXPECT_EQ(CVykUtil::selectOnLayer(L"A", set), Ok);
    // The layer exists but has nothing on it. The set keeps the line from the call before, as the
    // next check shows.
    EXPECT_EQ(CVykUtil::selectOnLayer(L"Empty", set), NotFound);
    EXPECT_THAT(set.ids(), ElementsAre(line));
    // The filter is a temporary that lives to the end of the full expression, so it outlasts the
    // selection that reads it.
    EXPECT_THAT(CVykUtil::selectAllInDatabase(CVykUtil::buildTypeFilter(L"CIRCLE").get()).ids(), ElementsAre(circle));
    EXPECT_EQ(CVykUtil::buildTypeFilter(nullptr), nullptr);

    // The line and circle are in the host's current drawing, so this new database yields nothing,
    // while the call without arguments finds both.
    AcDbDatabase other;
    EXPECT_TRUE(CVykUtil::selectAllInDatabase(nullptr, &other).isEmpty());
    EXPECT_EQ(CVykUtil::selectAllInDatabase().length(), 2);
}

TEST_F(Util, DrivesTheHostsCommands)
{
    // tempPath and modulePath reach the same folder: the file written here is the one loadMenu is
    // given below.
    writeFile(tempPath("menu.cui"), "group Test\nmenu M\n    Line = LINE\n");
    run([&] {
        EXPECT_EQ(CVykUtil::zoom(VykZoomMode::All), Ok);
        EXPECT_EQ(CVykUtil::zoom(VykZoomMode::Extents), Ok);
        EXPECT_EQ(CVykUtil::zoom(static_cast<VykZoomMode>(2)), Failed);
        EXPECT_EQ(CVykUtil::zoomScale(0.5), Ok);
        EXPECT_EQ(CVykUtil::undoBegin(), Ok);
        EXPECT_EQ(CVykUtil::undoEnd(), Ok);

        EXPECT_EQ(CVykUtil::loadMenu(modulePath("menu.cui").c_str(), L"Test"), Ok);
        EXPECT_TRUE(acedIsMenuGroupLoaded(L"Test"));
        EXPECT_EQ(CVykUtil::unloadMenu(L"Test"), Ok);
        EXPECT_FALSE(acedIsMenuGroupLoaded(L"Test"));
        EXPECT_EQ(CVykUtil::loadMenu(modulePath("missing.cui").c_str(), L"Test"), Failed);
        // Read after a load that failed, so FILEDIA has to be 1 on the error path as well.
        EXPECT_EQ(intVariable(L"FILEDIA"), 1);
    });
}

TEST_F(Util, PostedTextRunsAfterTheCommand)
{
    std::vector<std::string> order;
    theHost().addCommand(L"POSTED", [&] { order.push_back("posted"); });
    run([&] {
        // The text is queued and waits for the running command to end, which is why "poster" is
        // recorded first.
        CVykUtil::cancelAndPostCommand(L"POSTED");
        order.push_back("poster");
    });
    EXPECT_THAT(order, ElementsAre("poster", "posted"));
}

TEST_F(Util, AFileActionReportsAFailedSave)
{
    // The folder does not exist, so neither action can write its file. The same SaveAs then
    // succeeds with a good path, and reading the file back proves it was written.
    const std::wstring nowhere = modulePath("no/such/folder/a.dwg");
    EXPECT_NE(CVykUtil::drawingFileAction(VykFileAction::CreateAndOpen, nowhere.c_str()), Ok);
    EXPECT_NE(CVykUtil::drawingFileAction(VykFileAction::SaveAs, nowhere.c_str()), Ok);
    EXPECT_EQ(CVykUtil::drawingFileAction(VykFileAction::SaveAs, modulePath("a.dwg").c_str()), Ok);
    EXPECT_TRUE(readFile(tempPath("a.dwg")));
}

TEST_F(Util, KeepsRecordsUnderDictionaryPaths)
{
    const ResbufPtr pData(acutBuildList(70, 5));
    // Backslashes separate the levels, and missing dictionaries on the way, here P and Q, are
    // created.
    ASSERT_TRUE(CVykUtil::setDictionaryRecord(L"P\\Q", L"R", pData.get()));
    ASSERT_TRUE(CVykUtil::setDictionaryRecord(L"P\\Q", L"", pData.get()));
    ASSERT_TRUE(CVykUtil::createDictionaryPath(L"P\\S"));

    CStringArray names;
    CVykUtil::listDictionaryPaths(names, L"P");
    // Listed paths are relative to P, start with a backslash and take in records as well as
    // dictionaries: \Q\R is a record, \S an empty dictionary.
    EXPECT_THAT(names, ElementsAre(L"\\Q", L"\\Q\\P\\Q", L"\\Q\\R", L"\\S"));
    ResbufPtr pRead;
    ASSERT_TRUE(CVykUtil::getDictionaryRecord(L"P\\Q", nullptr, pRead));
    EXPECT_EQ(pRead->resval.rint, 5);
    EXPECT_FALSE(CVykUtil::getDictionaryRecord(L"P", L"Q", pRead)) << "a dictionary is no record";
    EXPECT_FALSE(CVykUtil::createDictionaryPath(L"P\\Q\\R\\T")) << "a record is no dictionary";

    // Removing a record that isn't there counts as success. Removing P\Q takes its records with
    // it, while the path with a leading backslash is refused, so P survives with S alone.
    EXPECT_TRUE(CVykUtil::removeDictionaryRecord(L"P\\Q", L"absent"));
    EXPECT_TRUE(CVykUtil::removeDictionaryPath(L"P\\Q"));
    EXPECT_FALSE(CVykUtil::removeDictionaryPath(L"\\P"));
    EXPECT_TRUE(CVykUtil::getDictionaryEntryNames(L"P", names));
    EXPECT_THAT(names, ElementsAre(L"S"));
    EXPECT_FALSE(CVykUtil::openDictionaryPath(L"P\\Q", AcDb::kForRead));
}

TEST_F(Util, ARefusedDictionaryRecordIsAFailure)
{
    // RTSHORT is a result type and no group code, so a record can't store it, and the refusal has
    // to reach the caller.
    const ResbufPtr pNoGroupCode(acutBuildList(RTSHORT, 5));
    EXPECT_FALSE(CVykUtil::setDictionaryRecord(L"P", L"R", pNoGroupCode.get()));
    EXPECT_FALSE(CVykUtil::openDictionaryPath(L"P\\R", AcDb::kForRead));
}

TEST_F(Util, TheExtensionDictionaryGoesWithItsLastRecord)
{
    const AcDbObjectId line = add(Line{{0, 0}, {100, 0}});
    const ResbufPtr pData(acutBuildList(300, L"text"));
    ASSERT_TRUE(CVykUtil::addExtensionRecord(line, L"A", pData.get()));
    ASSERT_TRUE(CVykUtil::addExtensionRecord(line, L"B", pData.get()));
    EXPECT_STREQ(CVykUtil::getExtensionRecord(line, L"B")->resval.rstring, L"text");

    CStringArray names;
    // False does not mean that A is still there: the count of one below shows it was removed. True
    // is returned when the extension dictionary went too, which happens with the last record.
    EXPECT_FALSE(CVykUtil::removeExtensionRecord(line, L"A"));
    EXPECT_EQ(CVykUtil::getExtensionRecordNames(line, names), 1);
    EXPECT_TRUE(CVykUtil::removeExtensionRecord(line, L"B"));
    EXPECT_TRUE(CVykUtil::openObject(line, AcDb::kForRead)->extensionDictionary().isNull());
}

TEST_F(Util, SplitsAndExtendsTheSearchPath)
{
    // A folder counts once its semicolon is reached, so "P;QQ" gives P alone and a leading
    // semicolon gives an empty first entry.
    const std::pair<const ACHAR*, CStringArray> cases[] = {
        {L"P;QQ;RRR;", {L"P", L"QQ", L"RRR"}}, {L"P;QQ", {L"P"}}, {L";P;", {L"", L"P"}}, {L"", {}}};
    for (const auto& [path, expected] : cases) {
        CVykUtil::setSupportPath(path);
        CStringArray folders{L"stale"};
        CVykUtil::getSupportPaths(folders);
        EXPECT_EQ(folders, expected);
    }
    // A separator is added just where the old path lacks one, and an empty path gets none in
    // front.
    for (const auto& [before, after] : {std::pair{L"P", L"P;S;T;"}, {L"P;", L"P;S;T;"}, {L"", L"S;T;"}}) {
        CVykUtil::setSupportPath(before);
        CVykUtil::appendSupportPaths({L"S", L"T"});
        EXPECT_STREQ(CVykUtil::getSupportPath(), after);
    }
    EXPECT_TRUE(CVykUtil::getModuleFolder(L"NoSuchModule.brx").IsEmpty());
}

} // namespace
