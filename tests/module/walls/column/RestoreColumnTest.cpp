/*
 * Scripts the restore command on hand-drawn outlines with one selection, then judges the result by
 * the lines left on the layer and by the prompts or the transcript.
 */
#include "ColumnTest.h"

#include "support/Drawing.h"
#include "support/Matchers.h"

namespace {

using namespace support;
using namespace testing;

struct RestoreColumn : ColumnTest {
    void restoreAll() { play("VORNRESTORECOLUMN", "ALL", enter, enter); }
};

TEST_F(RestoreColumn, ABrokenColumnIsDrawnWhole)
{
    // The bottom edge lacks 200 to 600 and the left edge 0 to 100.
    add(std::vector<Line>{{{0, 0}, {200, 0}}, {{600, 0}, {600, 600}}, {{600, 600}, {0, 600}}, {{0, 100}, {0, 600}}},
        kLayer);
    restoreAll();
    EXPECT_THAT(lines(kLayer), OutlineOf(Box{0, 0, 600, 600}));
    EXPECT_THAT(prompts(), Contains(HasSubstr("修復する柱を囲んで下さい")));
}

TEST_F(RestoreColumn, WhatIsNoColumnOrCannotBeChangedIsSaidSo)
{
    add(std::vector<Line>{{{0, 0}, {600, 0}}, {{600, 0}, {0, 600}}, {{0, 600}, {0, 0}}}, kLayer);
    restoreAll();
    EXPECT_THAT(transcript(), HasSubstr("柱が特定できません。"));
    EXPECT_THAT(lines(kLayer), SizeIs(3));

    startAfresh();
    add(std::vector<Line>{{{0, 0}, {200, 0}}, {{600, 0}, {600, 600}}, {{600, 600}, {0, 600}}, {{0, 0}, {0, 600}}},
        kLayer);
    // The layer is locked after drawing, so this otherwise restorable outline keeps its four
    // lines.
    addLayer(kLayer, LayerState::Locked);
    restoreAll();
    EXPECT_THAT(transcript(), HasSubstr("柱が修復できません。"));
    EXPECT_THAT(lines(kLayer), SizeIs(4));
}

} // namespace
