// VORNEXPLODE takes references apart to their last level; the group commands make, change and dissolve groups.
#include "support/ModuleTest.h"

#include "wrap/blocks/CVykBlock.h"
#include "wrap/database/CVykGroup.h"

#include <host/BlockReference.h>

namespace {

using namespace support;
using namespace testing;

struct Groups : ModuleTest {
    static std::vector<std::string> groupNames()
    {
        CStringArray names;
        CVykGroup::getNames(names);
        std::vector<std::string> all;
        for (const CString& name : names)
            all.push_back(AnyText(std::wstring(name.GetString())).utf8());
        return all;
    }

    static std::vector<AcDbObjectId> membersOf(const wchar_t* group)
    {
        AcDbObjectIdArray ids;
        CVykGroup::getEntityIds(group, ids);
        return {ids.begin(), ids.end()};
    }

    // A reference, at (1000, 0), to a block of a line and a reference to a block of a circle.
    AcDbObjectId addNestedReference()
    {
        AcDbObjectId outer;
        run([&] {
            const AcDbObjectId circle = add(Circle{{0, 0}, 10});
            CVykBlockDef inner;
            inner.create(L"INNER", AcGePoint3d::kOrigin, {circle});
            CVykEntity(circle).erase();
            CVykBlock innerReference;
            innerReference.setBlockDef(inner);
            innerReference.setPosition({50, 0, 0});
            innerReference.insert();
            const AcDbObjectId line = add(Line{{0, 0}, {100, 0}});
            CVykBlockDef block;
            block.create(L"OUTER", AcGePoint3d::kOrigin, {line, innerReference.id()});
            CVykEntity(line).erase();
            innerReference.erase();
            CVykBlock reference;
            reference.setBlockDef(block);
            reference.setPosition({1000, 0, 0});
            reference.insert();
            outer = reference.id();
        });
        return outer;
    }
};

TEST_F(Groups, ExplodingGoesDownEveryLevelAndThePartsLookLikeTheReference)
{
    addLayer("walls");
    const AcDbObjectId reference = addNestedReference();
    run([&] {
        CVykEntity entity(reference);
        entity.setLayer(L"walls");
        entity.setColorIndex(1);
    });
    add(Line{{0, 500}, {100, 500}});
    play("VORNEXPLODE", Point{1050, 0}, enter, Point{50, 500}, enter, enter);
    EXPECT_THAT(entitiesOf(AcDbBlockReference::desc()), IsEmpty());
    EXPECT_THAT(lines("walls"), LinesAre({{{1000, 0}, {1100, 0}}}));
    EXPECT_THAT(circles("walls"), ElementsAre(Circle{{1050, 0}, 10}));
    EXPECT_THAT(lines("0"), LinesAre({{{0, 500}, {100, 500}}}));
}

TEST_F(Groups, ANewGroupWithATakenNameIsMadeOnlyAfterYes)
{
    const AcDbObjectId a = add(Line{{0, 0}, {100, 0}});
    const AcDbObjectId b = add(Line{{0, 100}, {100, 100}});
    play("VORNADDGROUP", "壁", Point{50, 0}, enter);
    play("VORNADDGROUP", "壁", no, "柱", Point{50, 100}, enter);
    EXPECT_THAT(groupNames(), UnorderedElementsAre("壁", "柱"));
    play("VORNADDGROUP", "壁", yes, Point{50, 100}, enter);
    EXPECT_THAT(membersOf(L"壁"), ElementsAre(b));
    EXPECT_THAT(membersOf(L"柱"), ElementsAre(b));

    // Another spelling names the same group: it is asked about and never joined silently.
    const AcDbObjectId c = add(Line{{0, 200}, {100, 200}});
    play("VORNADDGROUP", "WEST", Point{50, 0}, enter);
    play("VORNADDGROUP", "WEST", no, "west", no, "East", Point{50, 200}, enter);
    EXPECT_THAT(membersOf(L"WEST"), ElementsAre(a));
    play("VORNADDGROUP", "west", yes, Point{50, 200}, enter);
    EXPECT_THAT(membersOf(L"west"), ElementsAre(c));
    EXPECT_THAT(groupNames(), UnorderedElementsAre("壁", "柱", "East", "west"));
}

TEST_F(Groups, ObjectsJoinAndLeaveTheGroupsOfPickedObjects)
{
    const AcDbObjectId a = add(Line{{0, 0}, {100, 0}});
    const AcDbObjectId b = add(Line{{0, 100}, {100, 100}});
    const AcDbObjectId c = add(Line{{0, 200}, {100, 200}});
    run([&] {
        CVykGroup::create(L"G1", {a});
        CVykGroup::create(L"G2", {b});
    });
    play("VORNADDOBJGROUP", Point{50, 0}, Point{50, 100}, enter, Point{50, 200}, enter);
    EXPECT_THAT(membersOf(L"G1"), ElementsAre(a, c));
    EXPECT_THAT(membersOf(L"G2"), ElementsAre(b, c));
    // Picking a selects its group, c with it, and so both groups lose c.
    play("VORNDELOBJGROUP", Point{50, 0}, enter, Point{50, 200}, enter);
    EXPECT_THAT(membersOf(L"G1"), ElementsAre(a));
    EXPECT_THAT(membersOf(L"G2"), ElementsAre(b));
}

TEST_F(Groups, RenamingAsksForEachGroupInTheOrderOfTheNamesAndDissolvingKeepsTheMembers)
{
    const AcDbObjectId a = add(Line{{0, 0}, {100, 0}});
    const AcDbObjectId b = add(Line{{0, 100}, {100, 100}});
    run([&] {
        CVykGroup::create(L"B", {a});
        CVykGroup::create(L"A", {b});
        CVykGroup::create(L"C", {b});
    });
    play("VORNCHGGROUPNAME", Point{50, 0}, Point{50, 100}, enter, "X", "C", "Y", "");
    EXPECT_THAT(prompts(), Contains(HasSubstr("<A>")));
    EXPECT_THAT(transcript(), HasSubstr("指定のグループ名に変更できません。"));
    EXPECT_THAT(groupNames(), UnorderedElementsAre("X", "Y", "C"));

    play("VORNEXPLODEGROUP", Point{50, 100}, enter);
    EXPECT_THAT(groupNames(), ElementsAre("Y"));
    EXPECT_THAT(entities(), ElementsAre(a, b));
}

TEST_F(Groups, EachSelectionBecomesAnAnonymousGroup)
{
    add(Line{{0, 0}, {100, 0}});
    add(Line{{0, 100}, {100, 100}});
    play("VORNCGRP", Point{50, 0}, enter, Point{50, 100}, enter, escape);
    EXPECT_THAT(groupNames(), SizeIs(2));
    for (const std::string& name : groupNames())
        EXPECT_THAT(transcript(), HasSubstr("[" + name + "] created."));
}

} // namespace
