// Drawings that other programs wrote, opened and saved.
#include "support/OutsideReader.h"
#include "support/Places.h"
#include "support/UserFolder.h"
#include "system/Encoding.h"

#include <host/Database.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

struct SampleDrawings : testing::Test {
    void SetUp() override
    {
        // A skip here also keeps the test body from running, so the folder's absence is no
        // failure.
        if (!fs::is_directory(places::sampleDrawings()))
            GTEST_SKIP() << "there are no sample drawings";
    }

    /// Those of the folder and of its sub-folders, in a fixed order.
    static std::vector<fs::path> samples(bool damaged)
    {
        std::vector<fs::path> paths;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(places::sampleDrawings())) {
            const std::string name = entry.path().filename();
            // Binary files are never returned, and the damaged ones only when asked for.
            if (name.ends_with(".dxf") && !name.starts_with("binary_") && name.starts_with("damaged_") == damaged)
                paths.push_back(entry.path());
        }
        // The order in which a directory is walked is not specified.
        std::sort(paths.begin(), paths.end());
        return paths;
    }

    /// The error, or nothing.
    static std::string openAndSave(const fs::path& path, const std::string& saved)
    {
        AcDbDatabase drawing(false);
        if (drawing.readDwgFile(host::fromUtf8(path.native()).c_str()) == Acad::eOk &&
            drawing.saveAs(host::fromUtf8(saved).c_str()) == Acad::eOk)
            return {};
        return host::toUtf8(drawing.fileError());
    }

    std::string openAndSave(const fs::path& path) const { return openAndSave(path, saved); }

    static std::string bytesOf(const std::string& path)
    {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    support::UserFolder folder;
    // Initialised from folder, so it has to be declared after it.
    const std::string saved = folder.path("saved.dxf");
};

TEST_F(SampleDrawings, LoseNothing)
{
    for (const fs::path& path : samples(false)) {
        // ASSERT ends the test at the first file that fails, as the comparison below would then
        // look at what an earlier turn had saved.
        ASSERT_EQ(openAndSave(path), "");
        EXPECT_EQ(support::roundTripComplaints(path, saved), "") << path;
    }
}

TEST_F(SampleDrawings, SavedAgainUnchangedTheyKeepTheirBytes)
{
    const std::string again = folder.path("again.dxf");
    for (const bool damaged : {false, true}) {
        for (const fs::path& path : samples(damaged)) {
            // A refused file leaves nothing of its own to compare, so it is passed over here; the
            // other tests judge the refusal.
            if (!openAndSave(path).empty())
                continue;
            ASSERT_EQ(openAndSave(saved, again), "") << path;
            // Compared inside EXPECT_TRUE, so a difference names the path and does not print two
            // whole files.
            EXPECT_TRUE(bytesOf(saved) == bytesOf(again)) << path;
        }
    }
}

TEST_F(SampleDrawings, DamagedOnesAreMendedOrRefusedByName)
{
    for (const fs::path& path : samples(true)) {
        // A file that was mended has to pass the audit. For one that was refused, the error has to
        // hold the file's name followed by a colon.
        if (const std::string error = openAndSave(path); error.empty())
            EXPECT_EQ(support::auditComplaints(saved), "") << path;
        else
            EXPECT_THAT(error, testing::HasSubstr(path.filename().native() + ':'));
    }
}

} // namespace
