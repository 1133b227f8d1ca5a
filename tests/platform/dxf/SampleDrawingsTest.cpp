// Drawings that other programs wrote, opened and saved.
#include "support/OutsideReader.h"
#include "support/Places.h"
#include "support/UserFolder.h"
#include "system/Encoding.h"

#include <host/Database.h>

#include <gmock/gmock.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

struct SampleDrawings : testing::Test {
    void SetUp() override
    {
        if (!fs::is_directory(places::sampleDrawings()))
            GTEST_SKIP() << "there are no sample drawings";
    }

    static std::vector<fs::path> samples(bool damaged)
    {
        std::vector<fs::path> paths;
        for (const fs::directory_entry& entry : fs::directory_iterator(places::sampleDrawings())) {
            const std::string name = entry.path().filename();
            if (name.ends_with(".dxf") && !name.starts_with("binary_") && name.starts_with("damaged_") == damaged)
                paths.push_back(entry.path());
        }
        return paths;
    }

    /// The error, or nothing.
    std::string openAndSave(const fs::path& path) const
    {
        AcDbDatabase drawing(false);
        if (drawing.readDwgFile(host::fromUtf8(path.native()).c_str()) == Acad::eOk &&
            drawing.saveAs(host::fromUtf8(saved).c_str()) == Acad::eOk)
            return {};
        return host::toUtf8(drawing.fileError());
    }

    support::UserFolder folder;
    const std::string saved = folder.path("saved.dxf");
};

TEST_F(SampleDrawings, LoseNothing)
{
    for (const fs::path& path : samples(false)) {
        ASSERT_EQ(openAndSave(path), "");
        EXPECT_EQ(support::roundTripComplaints(path, saved), "") << path;
    }
}

TEST_F(SampleDrawings, DamagedOnesAreMendedOrRefusedByName)
{
    for (const fs::path& path : samples(true)) {
        if (const std::string error = openAndSave(path); error.empty())
            EXPECT_EQ(support::auditComplaints(saved), "") << path;
        else
            EXPECT_THAT(error, testing::HasSubstr(path.filename().native() + ':'));
    }
}

} // namespace
