/*
 * Exercises how a drawing gives access to its objects: opening by id for reading or writing, ids
 * and handles that outlast edits, default properties, extended data, the chain of entities and the
 * notices sent to reactors. Most tests share the fixture's drawing and model, add entities through
 * helpers and then open them by id. Opened holds its object until it goes out of scope, so the
 * inner braces decide which opens are in force at a given line. The colour test at the end needs
 * no drawing.
 */
#include "DatabaseTest.h"

#include <host/EntityLists.h>

namespace host {
namespace {

using namespace support;
using testing::ElementsAre;

using Objects = DatabaseTest;

// A lone reader can become the writer, but a second reader blocks that, and a writer shuts out
// even readers. The refused calls must leave the line untouched, so the only edit found at the end
// is the end point (2, 2).
TEST_F(Objects, ManyMayReadOrOneMayWrite)
{
    const AcDbObjectId id = addLine(model);
    {
        const Opened<AcDbLine> reader(id, AcDb::kForRead);
        EXPECT_EQ(reader->setEndPoint({1, 1, 0}), Acad::eNotOpenForWrite);
        EXPECT_EQ(reader->erase(), Acad::eNotOpenForWrite);
        EXPECT_EQ(Opened<>(id, AcDb::kForWrite).status(), Acad::eWasOpenForRead);
        {
            // The braces close this second reader. The upgrade after them succeeds only because
            // the first reader is then alone.
            const Opened<> second(id, AcDb::kForRead);
            EXPECT_EQ(drawing.parts().objects.openCount(), 2u);
            EXPECT_EQ(reader->upgradeOpen(), Acad::eWasOpenForRead);
        }
        ASSERT_EQ(reader->upgradeOpen(), Acad::eOk);
        EXPECT_EQ(reader->setEndPoint({2, 2, 0}), Acad::eOk);
        EXPECT_EQ(Opened<>(id, AcDb::kForRead).status(), Acad::eWasOpenForWrite);
    }
    EXPECT_EQ(Opened<AcDbCircle>(id, AcDb::kForRead).status(), Acad::eNotThatKindOfClass);
    EXPECT_EQ(lineOf(id), (Line{{0, 0}, {2, 2}}));
}

TEST_F(Objects, IdsStaySafeAfterErasingAndAfterTheirDrawingIsGone)
{
    const AcDbObjectId erased = addLine(model);
    eraseObject(erased);
    AcDbObjectId gone;
    {
        AcDbDatabase other;
        gone = addLine(other.modelSpaceId());
    }
    // Built after other is destroyed, so it may occupy the same memory; an id from the drawing
    // that is gone must still not lead into this one.
    const AcDbDatabase successor;

    EXPECT_EQ(Opened<>(erased, AcDb::kForRead).status(), Acad::eWasErased);
    EXPECT_EQ(Opened<>(gone, AcDb::kForRead).status(), Acad::eUnknownHandle);
    EXPECT_EQ(Opened<>({}, AcDb::kForRead).status(), Acad::eNullObjectId);
    EXPECT_EQ(erased.objectClass(), AcDbLine::desc());
}

TEST_F(Objects, ALockedLayerTakesNewEntitiesButRefusesChangesOutsideBlocks)
{
    drawing.setClayer(addLayer("Locked", LayerState::Locked));
    // Both lines get the locked layer, since it is current when they are added. What sets them
    // apart is where they stand: in model space the lock holds, inside the block it does not.
    const AcDbObjectId inSpace = addLine(model);
    const AcDbObjectId inBlock = addLine(blockIn(drawing, L"Door"));

    EXPECT_EQ(Opened<>(inSpace, AcDb::kForWrite).status(), Acad::eOnLockedLayer);
    EXPECT_EQ(Opened<>(inSpace, AcDb::kForRead)->upgradeOpen(), Acad::eOnLockedLayer);
    EXPECT_EQ(Opened<>(inBlock, AcDb::kForWrite).status(), Acad::eOk);
}

TEST_F(Objects, NewEntitiesTakeTheCurrentPropertiesThatTheyWereNotGiven)
{
    drawing.setClayer(layerIn(drawing, L"壁"));
    drawing.setCecolor(AcCmColor::fromCodes(3));
    drawing.setCeltype(drawing.continuousLinetype());
    drawing.setCelweight(AcDb::kLnWt211);

    const auto& plain = *peek<AcDbEntity>(addLine(model));
    EXPECT_STREQ(plain.layer(), L"壁");
    EXPECT_EQ(plain.colorIndex(), 3);
    EXPECT_STREQ(plain.linetype(), L"Continuous");
    EXPECT_EQ(plain.lineWeight(), AcDb::kLnWt211);

    auto line = std::make_unique<AcDbLine>();
    // By layer counts as a given colour once it is set on the entity, so the current colour 3 must
    // not replace it on appending.
    line->setColorIndex(AcCmColor::kByLayerIndex);
    EXPECT_EQ(line->setLayer(L"0"), Acad::eOk);
    // The name is looked up even though the line is in no drawing yet, and a failed lookup keeps
    // the layer set before.
    EXPECT_EQ(line->setLayer(L"Missing"), Acad::eKeyNotFound);
    const auto& given = *peek<AcDbEntity>(appendEntity(model, std::move(line)));
    EXPECT_STREQ(given.layer(), L"0");
    EXPECT_TRUE(given.color().isByLayer());
}

TEST_F(Objects, ExtendedDataAreReplacedAndRemovedByApplication)
{
    const Opened<> line(addLine(model), AcDb::kForWrite);
    const auto set = [&](resbuf* chain) { return line->setXData(Chain(chain).get()); };
    EXPECT_EQ(set(acutBuildList(1001, L"A", 1070, 1)), Acad::eRegappIdNotFound);
    ASSERT_EQ(acdbRegApp(L"A"), RTNORM);
    ASSERT_EQ(acdbRegApp(L"B"), RTNORM);
    // A registered application is not enough: 40 is no code for extended data, where a real number
    // has to come as 1040.
    EXPECT_EQ(set(acutBuildList(1001, L"A", 40, 1.0)), Acad::eBadDxfSequence);

    set(acutBuildList(1001, L"A", 1070, 1, 1001, L"B", 1010, AcGePoint3d(1, 2, 3)));
    set(acutBuildList(1001, L"A", 1000, L"面積", 1040, 2.5));
    // Moving the line must not move the point stored under 1010, which is still (1, 2, 3) at the
    // end.
    line->transformBy(AcGeMatrix3d::translation({5, 5, 0}));
    // The second chain for A replaces the first as a whole, so its 1070 is gone, while the data of
    // B stay. The lookup ignores case.
    EXPECT_THAT(groupsIn(line->xData(L"a")), ElementsAre(Group{1001, L"A"}, Group{1000, L"面積"}, Group{1040, 2.5}));

    set(acutBuildList(1001, L"A"));
    // A chain that holds an application's name and nothing else takes that application's data
    // away.
    EXPECT_EQ(line->xData(L"A"), nullptr);
    EXPECT_THAT(groupsIn(line->xData()), ElementsAre(Group{1001, L"B"}, Group{1010, AcGePoint3d(1, 2, 3)}));
}

TEST_F(Objects, HandingOverKeepsTheIdTheHandleAndTheGroup)
{
    const AcDbObjectId id = addLine(model);
    const AcDbHandle handle = id.handle();
    const AcDbObjectId group = addGroup(L"G", {id});

    AcDbEntity* line = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(line, id, AcDb::kForWrite), Acad::eOk);
    auto* circle = new AcDbCircle({1, 2, 0}, AcGeVector3d::kZAxis, 3);
    ASSERT_EQ(line->handOverTo(circle), Acad::eOk);
    // Once handed over, the old line no longer stands behind the id and is the caller's to delete,
    // whereas the circle is now open in the drawing and has to be closed.
    delete line;
    circle->close();

    EXPECT_EQ(circleOf(id), (Circle{{1, 2}, 3}));
    EXPECT_EQ(id.handle(), handle);
    EXPECT_THAT(groupsHolding(id), ElementsAre(group));
}

// Counted handles are found by position and a file's far ones by a map; a far handle stays found when the counted ones
// catch up with it, and one given again finds its new slot.
TEST_F(Objects, EveryHandleFindsItsSlotFarOrNearAndAcrossManySlots)
{
    ObjectStore& objects = drawing.parts().objects;
    std::vector<std::pair<std::uint64_t, AcDbObjectId>> given;
    // 3000 moves the count on past it, and so does the one far beyond; once the greatest of all is taken, new handles
    // are counted down from the top, and neither 2999 nor the one after the far one is ever reached.
    constexpr std::uint64_t kBeyondCounting = std::uint64_t{1} << 62;
    for (const std::uint64_t far : {std::uint64_t{3000}, kBeyondCounting + 5, ~std::uint64_t{0}})
        given.emplace_back(far, objects.reserve(AcDbHandle(far)));
    for (int i = 0; i < 5000; ++i) {
        // No handle is asked for here, so the store picks one, which is read back from the id.
        const AcDbObjectId id = objects.reserve();
        given.emplace_back(id.handle().value(), id);
    }
    const AcDbObjectId again = objects.reserve();
    // Handle 3000 already leads to the slot reserved first. Giving it to another slot must
    // redirect the lookup, so the expected id in the first entry changes with it.
    objects.giveHandle(again, AcDbHandle(3000));
    given.front().second = again;

    for (const auto& [handle, id] : given)
        EXPECT_EQ(objects.find(AcDbHandle(handle)), id) << handle;
    // Numbers that were passed over must give a null id and not the slot of a neighbour.
    EXPECT_TRUE(objects.find(AcDbHandle(2999)).isNull());
    EXPECT_TRUE(objects.find(AcDbHandle(kBeyondCounting + 6)).isNull());
}

// Of the 204 lines added, 201 are erased and one lies in the block Door, outside the spaces. That
// leaves the first one and the one on paper, in the order they were made.
TEST_F(Objects, TheChainRunsThroughTheSpacesInOrderOfCreationAndSkipsWhatIsErased)
{
    const AcDbObjectId first = addLine(model);
    Ids erased;
    for (int count = 0; count < 200; ++count)
        erased.push_back(addLine(model));
    const AcDbObjectId onPaper = addLine(drawing.paperSpaceId());
    erased.push_back(addLine(model));
    addLine(blockIn(drawing, L"Door"));
    std::for_each(erased.begin(), erased.end(), eraseObject);

    Ids chain;
    // A zeroed name asks for the front of the chain. After that the same array is both the place
    // reached and the answer, so the loop ends when nothing follows.
    for (ads_name name{}; acdbEntNext(name, name) == RTNORM;)
        acdbGetObjectId(chain.emplace_back(), name);
    EXPECT_THAT(chain, ElementsAre(first, onPaper));

    ads_name last;
    ads_name mark;
    ASSERT_EQ(acdbEntLast(last), RTNORM);
    // Stepping on from an erased entity still works: it passes the other erased lines and stops at
    // the one on paper, which is also the last.
    acdbGetAdsName(mark, erased.front());
    ASSERT_EQ(acdbEntNext(mark, mark), RTNORM);
    EXPECT_THAT(mark, testing::ElementsAreArray(last));
}

TEST_F(Objects, ReactorsHearOfAppendingChangingAndErasing)
{
    struct Listener : AcDbDatabaseReactor {
        void objectAppended(const AcDbDatabase*, const AcDbObject*) override { heard += "appended "; }
        void objectModified(const AcDbDatabase*, const AcDbObject*) override { heard += "modified "; }
        void objectErased(const AcDbDatabase*, const AcDbObject*, bool erasing) override
        {
            heard += erasing ? "erased " : "unerased ";
        }
        std::string heard;
    } listener;

    drawing.addReactor(&listener);
    const AcDbObjectId id = addLine(model);
    // Opening for write and highlighting changes no data, so nothing may be heard of it.
    Opened<>(id, AcDb::kForWrite)->highlight();
    Opened<>(id, AcDb::kForWrite)->setColorIndex(1);
    eraseObject(id);
    // The second argument admits an erased object, which a plain open refuses.
    Editing<>(id, true)->erase(false);
    // The listener is a local that ends before the fixture's drawing, so it has to be taken off
    // first. The line added afterwards must go unheard.
    drawing.removeReactor(&listener);
    addLine(model);

    EXPECT_EQ(listener.heard, "appended modified erased unerased ");
}

// What undoing and redoing change is heard as the change itself would be, so that whatever keeps up with a drawing
// through its reactors stays right; and a reactor hears last that its drawing goes.
TEST_F(Objects, ReactorsHearOfUndoingAndRedoingAndOfTheDrawingsEnd)
{
    struct Listener : AcDbDatabaseReactor {
        void objectAppended(const AcDbDatabase*, const AcDbObject*) override { heard += "appended "; }
        void objectModified(const AcDbDatabase*, const AcDbObject* object) override
        {
            heard += AcDbEntity::cast(object)->colorIndex() == 1 ? "modified to red " : "modified back ";
        }
        void objectErased(const AcDbDatabase*, const AcDbObject* object, bool erasing) override
        {
            // By the time the notice arrives, the object's own flag has already switched.
            EXPECT_EQ(object->isErased(), erasing);
            heard += erasing ? "erased " : "unerased ";
        }
        void goodbye(const AcDbDatabase* database) override { heard += database == ending ? "goodbye" : "?"; }
        const AcDbDatabase* ending = nullptr;
        std::string heard;
    } listener;
    UndoLog& undo = drawing.parts().undo;
    const auto step = [&](const std::function<void()>& change) {
        undo.begin();
        change();
        undo.end();
    };
    const auto undoAndRedo = [&] {
        ASSERT_TRUE(undo.undo());
        // Redoing runs inside a step of its own, so that it is recorded and can be undone in turn.
        step([&] { ASSERT_TRUE(undo.redo()); });
    };

    AcDbObjectId id;
    drawing.addReactor(&listener);
    step([&] { id = addLine(model); });
    undoAndRedo();
    step([&] { Opened<>(id, AcDb::kForWrite)->setColorIndex(1); });
    undoAndRedo();
    step([&] { eraseObject(id); });
    undoAndRedo();
    drawing.removeReactor(&listener);
    // Three words or phrases belong to each step: the change, its undoing, its redoing. Undoing an
    // append is heard as an erasure and redoing it as an unerasure, not as a second append.
    EXPECT_EQ(listener.heard, "appended erased unerased "
                              "modified to red modified back modified to red "
                              "erased unerased erased ");

    listener.heard.clear();
    {
        AcDbDatabase other;
        // Has to be set before the braces close, because the notice comes while other is being
        // destroyed with the listener still attached.
        listener.ending = &other;
        other.addReactor(&listener);
    }
    EXPECT_EQ(listener.heard, "goodbye");
}

TEST(Colors, IndicesAndTrueColoursLeadToEachOther)
{
    struct Row {
        int index, red, green, blue;
    };
    for (const auto [index, red, green, blue] :
         {Row{1, 255, 0, 0}, {30, 255, 127, 0}, {94, 0, 153, 0}, {151, 127, 191, 255}, {250, 51, 51, 51}}) {
        const AcCmColor indexed = AcCmColor::fromCodes(index);
        EXPECT_THAT((std::array<int, 3>{indexed.red(), indexed.green(), indexed.blue()}),
                    ElementsAre(red, green, blue));
        AcCmColor exact;
        exact.setRGB(red, green, blue);
        // Setting red, green and blue keeps the true colour as the method, and the index is
        // derived from it: (255, 127, 0) answers 30.
        EXPECT_EQ(exact.colorMethod(), AcCmEntityColor::kByColor);
        EXPECT_EQ(exact.colorIndex(), index);
    }
    // By layer, 256, ends the range, so 257 is the first number past it.
    EXPECT_EQ(AcCmColor().setColorIndex(257), Acad::eInvalidIndex);
}

} // namespace
} // namespace host
