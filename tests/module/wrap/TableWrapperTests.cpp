/*
 * Runs the layer, text style and group wrappers against a drawing in the test host, checking both
 * the result codes and the state left behind. A change goes in through a wrapper and is read back
 * through the support helpers or a second wrapper call, so an Ok that changed nothing would still
 * show up. Several tests turn on object lifetime: a layer wrapper or an environment guard undoes
 * its work when it is destroyed, so the inner scopes are part of what is tested.
 */
#include "support/Drawing.h"
#include "support/HostTest.h"
#include "wrap/database/CVykColor.h"
#include "wrap/database/CVykGroup.h"
#include "wrap/database/CVykLayer.h"
#include "wrap/database/CVykTextStyle.h"
#include "wrap/editor/CVykEnvUtil.h"

using namespace support;
using namespace testing;
using enum VykResultCode;

namespace {

struct Layers : HostTest {};
struct TextStyles : HostTest {};
// The two lines are added while the fixture is built, afresh for each test. Members initialise in
// declaration order, so a is the older entity, and the last test here relies on that order.
struct Groups : HostTest {
    const AcDbObjectId a = add(Line{{0, 0}, {100, 0}});
    const AcDbObjectId b = add(Line{{0, 100}, {100, 100}});
};

LayerStatus statusOf(const ACHAR* layer)
{
    LayerStatus status;
    EXPECT_EQ(CVykLayer().getStatus(layer, status), Ok);
    return status;
}

TEST_F(Layers, TheCurrentLayerComesBackUnlessItWasErased)
{
    addLayer("A");
    addLayer("B");
    setCurrentLayer("A");
    // The temporary dies at the end of this statement and its destruction makes A current again,
    // hence A on the next line.
    EXPECT_EQ(CVykLayer().setCurrent(L"B"), Ok);
    EXPECT_EQ(currentLayer(), "A");
    {
        // A named wrapper keeps B current until the scope ends, which lets A be erased. With A
        // gone there is nothing to go back to, so B stays.
        const CVykLayer layers;
        layers.setCurrent(L"B");
        EXPECT_EQ(layers.erase(L"A"), Ok);
    }
    EXPECT_EQ(currentLayer(), "B");
}

TEST_F(Layers, CreatingOneThatExistsKeepsIt)
{
    const CVykLayer layers;
    ASSERT_EQ(layers.create(L"壁"), Ok);
    // Colour 3 is the marker: a second create that reset the layer would lose it.
    EXPECT_EQ(layers.setColorIndex(L"壁", 3), Ok);
    EXPECT_EQ(layers.create(L"壁"), Ok);
    // The name with a slash is refused and must leave no layer behind, which the list of names at
    // the end confirms.
    EXPECT_NE(layers.create(L"a/b"), Ok);

    int colorIndex = 0;
    CString linetype;
    layers.getColorIndex(L"壁", colorIndex);
    layers.getLinetypeName(L"壁", linetype);
    EXPECT_EQ(colorIndex, 3);
    EXPECT_STREQ(linetype.MakeUpper(), L"CONTINUOUS");
    EXPECT_THAT(layerNames(), ElementsAre("0", "壁"));
}

TEST_F(Layers, EachKindOfOperationHasItsCodeForAMissingName)
{
    const CVykLayer layers;
    bool off = false;
    int colorIndex = 0;
    // The same missing name yields three codes: NotFound from the existence check, Failed from
    // state calls, KeyNotFound from property calls. In the last call layer 0 exists and the
    // linetype is what is missing.
    EXPECT_EQ(layers.exists(L"missing"), NotFound);
    EXPECT_EQ(layers.isOff(L"missing", off), Failed);
    EXPECT_EQ(layers.setCurrent(L"missing"), Failed);
    EXPECT_EQ(layers.getColorIndex(L"missing", colorIndex), KeyNotFound);
    EXPECT_EQ(layers.setLinetype(L"0", L"missing"), KeyNotFound);
}

TEST_F(Layers, ColoursComeAsComponents)
{
    const CVykLayer layers;
    int red = -1;
    int green = -1;
    int blue = -1;
    // A default AcCmColor is ByLayer and has no components of its own, so the call fails and red
    // keeps its -1.
    EXPECT_EQ(CVykColor::getRGBOf(AcCmColor(), red, green, blue), Failed) << "ByLayer";
    EXPECT_EQ(red, -1);

    layers.setColorRGB(L"0", 10, 20, 30);
    layers.getColorRGB(L"0", red, green, blue);
    EXPECT_EQ(std::tuple(red, green, blue), std::tuple(10, 20, 30));
    // An index replaces the RGB value set before it; index 1 reads back as pure red.
    layers.setColorIndex(L"0", 1);
    layers.getColorRGB(L"0", red, green, blue);
    EXPECT_EQ(std::tuple(red, green, blue), std::tuple(255, 0, 0));
}

TEST_F(Layers, TheEnvironmentGuardPutsEverythingBack)
{
    addLayer("P", LayerState::Locked);
    addLayer("Q", LayerState::Frozen);
    setCurrentLayer("P");
    CVykUtil::setSysVarInt(L"OSMODE", 35);
    {
        // The guard comes after the set-up because the state at its construction is what it
        // returns to.
        CVykEnvUtil guard;
        guard.setOsmodeOff();
        guard.unlockAllLayers();
        EXPECT_FALSE(statusOf(L"P").locked);
        CVykLayer().setFrozen(L"Q", false);
        setCurrentLayer("Q");
        // This layer did not exist when the guard was made, so the guard has no state for it and
        // must leave it off.
        addLayer("New", LayerState::Off);
    }
    int osMode = 0;
    CVykUtil::getSysVarInt(L"OSMODE", osMode);
    EXPECT_EQ(osMode, 35);
    EXPECT_EQ(currentLayer(), "P");
    EXPECT_EQ(statusOf(L"P"), LayerStatus{.locked = true});
    // Q was current when the guard ended, and a current layer can't be frozen, so the order in
    // which the guard restores things matters.
    EXPECT_EQ(statusOf(L"Q"), LayerStatus{.frozen = true});
    EXPECT_EQ(statusOf(L"New"), LayerStatus{.off = true});
}

TEST_F(TextStyles, OnlyANewStyleOrAFoundOneChangesTheBinding)
{
    CVykTextStyle style;
    CString name;
    style.getName(name);
    EXPECT_STREQ(name, L"Standard");

    // Creating Mine binds the wrapper to it. Creating Standard returns Ok but finds it already
    // there, and both attaches fail, so setCurrent still acts on Mine.
    EXPECT_EQ(style.create(L"Mine"), Ok);
    EXPECT_EQ(style.create(L"Standard"), Ok);
    EXPECT_EQ(style.attachByName(L"missing"), Failed);
    // The id is valid but belongs to a layer record, so the class of the object is checked too.
    EXPECT_EQ(style.attach(addLayer("no style")), Failed);
    EXPECT_EQ(style.setCurrent(), Ok);
    CVykTextStyle().getName(name);
    EXPECT_STREQ(name, L"Mine");
}

TEST_F(TextStyles, ACopyHasTheSourcesProperties)
{
    const CVykTextStyle source;
    source.setTextSize(250);
    source.setFont(L"IPAGothic");
    source.setUpsideDown(true);
    // Set and then cleared, to show that clearing this flag leaves the upside-down one alone.
    source.setBackwards(true);
    source.setBackwards(false);

    AcDbObjectId copyId;
    EXPECT_EQ(CVykTextStyle::createCopy(L"missing", L"Copy", copyId), Failed);
    ASSERT_EQ(CVykTextStyle::createCopy(L"Standard", L"Copy", copyId), Ok);
    EXPECT_EQ(CVykTextStyle::createCopy(L"Standard", L"Copy", copyId), Failed);

    CVykTextStyle copy;
    ASSERT_EQ(copy.attach(copyId), Ok);
    double size = 0;
    CString font;
    // Both flags start as the opposite of what is expected, so a read that wrote nothing would
    // fail the test.
    bool upsideDown = false;
    bool backwards = true;
    copy.getTextSize(size);
    copy.getFont(font);
    copy.isUpsideDown(upsideDown);
    copy.isBackwards(backwards);
    EXPECT_EQ(std::tuple(size, upsideDown, backwards), std::tuple(250, true, false));
    EXPECT_STREQ(font, L"IPAGothic");
}

TEST_F(Groups, CreatingUnderATakenNameExtendsThatGroup)
{
    AcDbObjectId first;
    AcDbObjectId second;
    ASSERT_EQ(CVykGroup::createAndGetId(L"G", {b}, first), Ok);
    ASSERT_EQ(CVykGroup::createAndGetId(L"G", {a}, second), Ok);
    EXPECT_EQ(first, second);
    // Here a is already a member: the call succeeds, and the list below still holds it once, in
    // order of joining.
    EXPECT_EQ(CVykGroup::appendEntityId(L"G", a), Ok);

    AcDbObjectIdArray members;
    CVykGroup::getEntityIds(L"G", members);
    EXPECT_THAT(members, ElementsAre(b, a));
    EXPECT_EQ(CVykGroup::removeEntityId(L"G", b), Ok);
    EXPECT_FALSE(CVykGroup::hasEntityId(L"G", b));
}

TEST_F(Groups, AreFoundByPartOfTheNameOrByMember)
{
    for (const ACHAR* name : {L"WALL1", L"MYWALL", L"wall2"})
        CVykGroup::create(name, {a});
    AcDbObjectId anonymousId;
    CString anonymous;
    ASSERT_EQ(CVykGroup::createAndGetId(nullptr, {b}, anonymousId), Ok);
    ASSERT_EQ(CVykGroup::getNameById(anonymousId, anonymous), Ok);
    EXPECT_EQ(anonymous[0], L'*');

    CStringArray names;
    CVykGroup::getNames(names, L"WALL");
    // The match is case-sensitive and may fall anywhere in the name, so wall2 is left out.
    EXPECT_THAT(names, UnorderedElementsAre(L"WALL1", L"MYWALL"));
    // The found names replace the earlier ones in the array. The null id on the next line is then
    // rejected without disturbing them.
    EXPECT_EQ(CVykGroup::getGroupsContainingId(b, names), Ok);
    EXPECT_EQ(CVykGroup::getGroupsContainingId({}, names), NullObjectId);
    EXPECT_THAT(names, ElementsAre(anonymous));
}

TEST_F(Groups, AreRenamedAndRemovedWithoutTheirEntities)
{
    CVykGroup::create(L"G", {a});
    CVykGroup::create(L"H", {b});
    // A taken name is refused and G keeps its own, or the next rename would have nothing to find.
    EXPECT_NE(CVykGroup::rename(L"G", L"H"), Ok);
    EXPECT_EQ(CVykGroup::rename(L"G", L"I"), Ok);
    EXPECT_EQ(CVykGroup::setSelectable(L"I", false), Ok);
    EXPECT_EQ(CVykGroup::removeGroup(L"I"), Ok);

    EXPECT_EQ(CVykGroup::removeGroup(L"I"), CVykGroup::kNoSuchGroup);
    EXPECT_EQ(CVykGroup::setColorIndex(L"I", 1), KeyNotFound);
    // Removing a group dissolves the grouping and leaves its lines in the drawing.
    EXPECT_THAT(entities(), ElementsAre(a, b));
}

} // namespace
