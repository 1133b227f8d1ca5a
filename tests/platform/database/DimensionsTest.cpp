/*
 * Adds dimensions to a drawing and checks what they draw: the parts in the block that each
 * dimension owns. The style, the dimension's overrides and its points all feed that block, so the
 * tests change one of them and read the label or the extents again. The style's scale is set to
 * 100 before each test, which multiplies its sizes for text, gaps and heads. Saving, undoing,
 * copying and moving to another drawing must leave block and measurement in step.
 */
#include "CompoundEntityTest.h"
#include "database/DatabaseParts.h"

#include <host/BlockReference.h>
#include <host/Dimensions.h>
#include <host/SimpleEntities.h>

using namespace support;
using host::DimVar;
using testing::UnorderedElementsAre;

namespace {

class Dimensions : public CompoundEntityTest {
protected:
    // The base class is constructed first, so the working drawing is there by now.
    Dimensions() { style()->setDimscale(100); }

    static host::Opened<AcDbDimStyleTableRecord> style()
    {
        return write<AcDbDimStyleTableRecord>(drawing().dimstyle());
    }

    static AcDbObjectId addAligned()
    {
        return add(std::make_unique<AcDbAlignedDimension>(Point(0, 0), Point(1820, 0), Point(500, 1000)));
    }

    // Reads the block the dimension refers to at the time of the call, so call it again after a
    // change. The class must match exactly; derived classes are left out.
    static std::vector<AcDbObjectId> partsOf(AcDbObjectId dimension, const AcRxClass* kind)
    {
        std::vector<AcDbObjectId> ids =
            host::peek<AcDbBlockTableRecord>(host::peek<AcDbDimension>(dimension)->dimBlockId())->entityIds();
        std::erase_if(ids, [&](AcDbObjectId id) { return id.objectClass() != kind; });
        return ids;
    }

    static Text labelOf(AcDbObjectId dimension) { return textOf(partsOf(dimension, AcDbMText::desc()).at(0)); }

    // The gap of 62.5 and half the height of 250 above the line.
    const Text kLabel{"1820", {910, 1187.5}, 250};
};

TEST_F(Dimensions, AreDrawnAtTheStylesScaleAndExplodeOntoTheirLayer)
{
    const AcDbObjectId id = addAligned();
    EXPECT_EQ(labelOf(id), kLabel);
    // The line was given through (500, 1000), but the point is kept at the second extension line.
    EXPECT_EQ(Point(last<AcDbAlignedDimension>().dimLinePoint()), Point(1820, 1000));
    // The bottom is the gap of 62.5 above the origins, not 0. The top is that of the text, 1187.5
    // + 125, above the extension lines' end at 1125.
    EXPECT_EQ(extentsOf(id), (Box{0, 62.5, 1820, 1312.5}));

    write<AcDbEntity>(id)->setLayer(addLayer("寸法"));
    addPiecesOf(id);
    EXPECT_THAT(lines("寸法"), UnorderedElementsAre(Line{{0, 62.5}, {0, 1125}}, Line{{1820, 62.5}, {1820, 1125}},
                                                    Line{{0, 1000}, {1820, 1000}}));
}

TEST_F(Dimensions, TheStyleChoosesArrowsDotsOrTicksAndExistingOnesFollow)
{
    const AcDbObjectId id = addAligned();
    EXPECT_EQ(partsOf(id, AcDbSolid::desc()).size(), 2u);

    EXPECT_EQ(style()->setDimblk(L"_NOSUCH"), Acad::eKeyNotFound);
    style()->setDimblk(L"_DOT");
    saveAndReopen();
    // The dot is 250 wide about the line's end at (0, 1000). The old id is of no use after
    // reopening, hence lastEntity.
    EXPECT_EQ(extentsOf(partsOf(lastEntity(), AcDbBlockReference::desc()).at(0)), (Box{-125, 875, 125, 1125}));

    // A tick size above zero takes precedence over the dots. At scale 100 the tick reaches 100 to
    // either side of (0, 1000).
    style()->setVariable(DimVar::Tsz, 1.0);
    addPiecesOf(lastEntity());
    EXPECT_THAT(lines(), testing::Contains(Line{{-100, 900}, {100, 1100}}));
}

TEST_F(Dimensions, MovingTheTextLeavesTheLineAndCanBeUndone)
{
    const AcDbObjectId id = addAligned();
    // Done within run so that the change is one step for undo to take back.
    run([&] { write<AcDbDimension>(id)->setTextPosition({-400, 812.5, 0}); });
    EXPECT_EQ(labelOf(id).place, Point(-400, 812.5));
    EXPECT_EQ(Point(last<AcDbAlignedDimension>().dimLinePoint()), Point(1820, 1000));

    ASSERT_TRUE(drawing().parts().undo.undo());
    EXPECT_EQ(labelOf(id), kLabel);
}

TEST_F(Dimensions, ACopyHasItsOwnBlockAndMeasuresAgainWithItsOverrides)
{
    const AcDbObjectId original = addAligned();
    const AcDbObjectId copy = copyOf(original);
    transform(copy, AcGeMatrix3d::scaling(2));
    // The copy measures its own scaled points, 2 * 1820; the unchanged label of the original below
    // shows that the two share no block.
    EXPECT_EQ(labelOf(copy).contents, "3640");
    write<AcDbDimension>(copy)->setDimlfac(0.001);
    write<AcDbDimension>(copy)->setVariable(host::DimVar::Dec, 1);
    EXPECT_EQ(labelOf(original), kLabel);

    write<AcDbEntity>(original)->erase();
    saveAndReopen();
    // With the original erased, the file must hold just the copy's block.
    EXPECT_EQ(std::ranges::count_if(blockNames(), [](const auto& name) { return name.starts_with("*D"); }), 1);
    transform(lastEntity(), AcGeMatrix3d::scaling(2));
    // Scaled twice, the length is 7280; times 0.001 it is 7.28, shown with one decimal. Both
    // overrides have thus come through the file.
    EXPECT_EQ(labelOf(lastEntity()).contents, "7.3");
    // Setting the style's data drops the overrides, so the bare length returns.
    write<AcDbDimension>(lastEntity())->setDimstyleData(drawing().dimstyle());
    EXPECT_EQ(labelOf(lastEntity()).contents, "7280");
}

TEST_F(Dimensions, ARotatedOneMeasuresAlongItsLineAndStaysReadableWhenMirrored)
{
    // The points are about 958 apart, but along the vertical line the measure is 910.
    const AcDbObjectId id =
        add(std::make_unique<AcDbRotatedDimension>(host::kHalfPi, Point(0, 0), Point(300, 910), Point(1000, 0)));
    transform(id, mirrorInYAxis());
    moveIntoAnotherDrawing();
    // The mirrored line lies at x -1000 and the text left of it by 62.5 + 125, still turned by 90
    // degrees and not reversed.
    EXPECT_EQ(labelOf(lastEntity()), (Text{"910", {-1187.5, 455}, 250, 90}));
    EXPECT_EQ(Point(last<AcDbRotatedDimension>().dimLinePoint()), Point(-1000, 910));
}

TEST_F(Dimensions, ThoseOfOtherProgramsKeepTheirLookWhenCopiedAndMoved)
{
    if (!openSample("misc_uncommon.dxf"))
        GTEST_SKIP();
    const std::vector<AcDbObjectId> ids = entitiesOf(AcDbDimension::desc());
    ASSERT_EQ(ids.size(), 13u);
    // The ids were collected before the loop, so the copies made in it are not visited.
    for (const AcDbObjectId id : ids) {
        const Box box = extentsOf(id);
        const AcDbObjectId copy = copyOf(id);
        ASSERT_EQ(transform(copy, AcGeMatrix3d::translation({0, 100, 0})), Acad::eOk);
        EXPECT_EQ(extentsOf(copy), (Box{box.left, box.bottom + 100, box.right, box.top + 100}));
        EXPECT_EQ(extentsOf(id), box);
        EXPECT_EQ(labelOf(copy).contents, labelOf(id).contents);
    }
    saveAndReopen();
}

} // namespace
