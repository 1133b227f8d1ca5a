// The example house, drawn by the console program from a new user's defaults, as the README tells a newcomer to do, and
// again over the settings that the first run left. Its tables are checked against figures worked out by hand from the
// plan (examples/house.scr says how).

#include "support/Drawing.h"
#include "support/HostTest.h"
#include "support/OutsideReader.h"
#include "support/Places.h"

#include <host/Table.h>

#include <gmock/gmock.h>

#include <sys/wait.h>

using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

const std::string kSpace = "\u3000"; // after every number of an area table

class House : public HostTest {
protected:
    /// Plays the house in the console, in the test's own per-user folder; gives the exit status.
    int draw()
    {
        const std::string command = "cd '" + tempPath("") + "' && timeout 300 '" + places::binFolder() +
                                    "/quorvin-console' --script '" + places::sourceFolder() +
                                    "/examples/house.scr' --out house.dxf >stdout 2>stderr";
        return WEXITSTATUS(std::system(command.c_str()));
    }

    void drawAndCheck();

    std::string said(const std::string& name) const { return readFile(tempPath(name)).value_or("(missing)"); }

    /// The table whose title is `title`, row by row.
    static TableCells table(const std::string& title)
    {
        for (const AcDbObjectId id : entitiesOf(AcDbTable::desc())) {
            TableCells cells = tableCells(id);
            if (!cells.empty() && cells[0][0] == title)
                return cells;
        }
        return {};
    }

    static std::vector<std::string> column(const TableCells& cells, std::size_t index)
    {
        std::vector<std::string> texts;
        for (const std::vector<std::string>& row : cells)
            texts.push_back(row.at(index));
        return texts;
    }
};

TEST_F(House, IsDrawnWithoutComplaintAndItsTablesAddUpAsWorkedByHandRunAfterRun)
{
    for (int run = 1; run <= 3; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        ASSERT_NO_FATAL_FAILURE(drawAndCheck());
    }
}

void House::drawAndCheck()
{
    ASSERT_EQ(draw(), 0) << said("stderr");
    const std::string transcript = said("stdout");
    EXPECT_THAT(transcript, Not(HasSubstr("できません")));
    EXPECT_THAT(transcript, Not(HasSubstr("不正")));
    EXPECT_THAT(transcript, Not(HasSubstr("見つかりません")));
    EXPECT_EQ(auditComplaints(tempPath("house.dxf")), "");

    openDrawing(tempPath("house.dxf"));

    // The whole rectangle on the grid's outer lines, and the bay: a 90 degree bow over the 3.64 m chord, whose
    // radius is 1.82 x sqrt 2 = 2.5739 and whose centre lies 1.82 from the chord.
    const TableCells floor = table("面積表");
    ASSERT_EQ(floor.size(), 5u);
    EXPECT_THAT(column(floor, 0), ElementsAre("面積表", "記号", "1", "2", "合計"));
    EXPECT_EQ(floor[2][1], kSpace + "9.10x7.28");
    EXPECT_EQ(floor[2][2], "66.25" + kSpace); // 66.248
    EXPECT_EQ(floor[3][1], kSpace + "2.57x2.57x3.14x90.00/360-3.64x1.82x0.5");
    EXPECT_EQ(floor[3][2], "1.87" + kSpace); // 5.1848465 - 3.3124
    EXPECT_EQ(floor[4][1], "68.12" + kSpace);

    // The site in two triangles on its two parallel sides, 16 m apart.
    const TableCells site = table("求積表");
    ASSERT_EQ(site.size(), 7u);
    EXPECT_THAT(site[2], ElementsAre("1", "18.00" + kSpace, "16.00" + kSpace, "288.00" + kSpace));
    EXPECT_THAT(site[3], ElementsAre("2", "15.00" + kSpace, "16.00" + kSpace, "240.00" + kSpace));
    EXPECT_THAT(column(site, 1), ElementsAre(testing::_, "底辺", testing::_, testing::_, "528.00" + kSpace,
                                             "264.00" + kSpace, "264.00" + kSpace));

    // One entrance door, five inner doors and four windows.
    EXPECT_THAT(table("建具記号集計表"),
                ElementsAre(testing::_, ElementsAre("建具記号", "個数"), ElementsAre("AD1", "1"),
                            ElementsAre("AW1", "4"), ElementsAre("WD1", "5")));
}

} // namespace
