/*
 * Draws a trapezoid and a triangle, saves and reopens the drawing, and has the list commands build
 * their tables from what was read back.
 */
#include "AreaTest.h"

namespace {

using namespace support;
using namespace testing;

struct SavedTags : AreaTest {};

TEST_F(SavedTags, FiguresAndTrianglesAreListedAfterTheDrawingIsSavedAndOpenedAgain)
{
    writeSetting("YukaAreaList", "AreaType", 1);
    writeSetting("SetAreaSansya", "AreaType", 1);
    play("VORNDEFYUKATRAP", Point{0, 0}, Point{4000, 0}, Point{3000, 2000}, Point{1000, 2000}, "7", enter);
    play("VORNADDSANSYAVERTEX", Point{0, 5000}, Point{3000, 5000}, Point{1000, 7000}, "3", enter);
    saveDrawing(tempPath("saved.dxf"));
    // Leaves the drawn figures behind, so that the tables can only come from the saved file.
    newDrawing();
    openDrawing(tempPath("saved.dxf"));

    play("VORNADDYUKAAREA", enter, enter, Point{50000, 0});
    // Parallel sides of 4 m and 2 m, 2 m apart: (4 + 2) x 2 x 0.5 = 6.
    EXPECT_THAT(tableCells()[2], ElementsAre("7", formula("(4.00+2.00)x2.00x0.5"), number("6.00")));
    play("VORNADDLISTSANSYA", enter, Point{50000, 20000});
    // Base times height, 3 x 2 = 6, not halved in this column.
    EXPECT_THAT(tableCells()[2], ElementsAre("3", number("3.00"), number("2.00"), number("6.00")));
}

} // namespace
