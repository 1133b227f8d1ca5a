// The test program carries the resources of resources/Sample.rc.
#include "system/Resources.h"

#include "system/Paths.h"

#include <host/Modules.h>

#include <gtest/gtest.h>

namespace {

// String resources come in blocks of 16: text 15 is the last of block 1, and 16 and 17 open block
// 2. Text 16 is thus an empty place in a block that exists, which must count as not found.
TEST(Resources, TextsAreFoundInTheirBlocks)
{
    CString text;
    EXPECT_TRUE(text.LoadString(nullptr, 15));
    EXPECT_EQ(text, L"壁");
    EXPECT_TRUE(text.LoadString(nullptr, 17));
    EXPECT_EQ(text, L"部屋名");
    EXPECT_FALSE(text.LoadString(nullptr, 16));
    EXPECT_FALSE(text.LoadString(nullptr, 500));
}

TEST(Resources, VersionStringsAreThoseOfTheFirstTranslation)
{
    FileVersionInfo info;
    ASSERT_TRUE(GetFileVersionInfoW(host::modulePath(host::programPath()).c_str(), info));
    // Two 16-bit numbers in each half: together 1.2.3.4.
    EXPECT_EQ(info.dwFileVersionMS, 0x00010002u);
    EXPECT_EQ(info.dwFileVersionLS, 0x00030004u);
    EXPECT_EQ(info.strings[L"CompanyName"], L"工務店");
    EXPECT_EQ(info.strings[L"ProductName"], L"Sample");
    EXPECT_FALSE(GetFileVersionInfoW(L"missing.brx", info));
}

// Zeros, bytes FF and an image shorter than a header: building the object must not throw, and
// lookups find nothing.
TEST(Resources, DamagedImagesHoldNothing)
{
    for (const std::string& image : {std::string(64, '\0'), std::string(64, '\xFF'), std::string("\x01")}) {
        const host::Resources resources(image);
        EXPECT_FALSE(resources.text(1));
        EXPECT_EQ(resources.iconFile(1) + resources.bitmapFile(1), "");
    }
}

} // namespace
