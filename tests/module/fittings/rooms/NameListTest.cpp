/*
 * Checks a store that keeps categories of comma-separated names in the [Stamp] section of a text
 * file. The fixture writes the file first and then builds a store on it, so a test can call the
 * store and compare its answers with the raw bytes left on disk. Reading, adding, deleting, long
 * lines and a failing write are covered in turn.
 */
#include "fittings/rooms/StampListStore.h"
#include "support/ModuleTest.h"
#include "support/UserFolder.h"

namespace {

using namespace support;
using namespace testing;

struct NameList : ModuleTest {
    std::string file = tempPath("names.txs");

    // The file is written through tempPath and opened through modulePath; the tests rely on both
    // leading to the same file.
    StampListStore storeWith(const std::string& lines)
    {
        writeFile(file, "[Stamp]\r\n" + lines);
        return StampListStore(CString(modulePath("names.txs").c_str()));
    }

    // A missing file reads as "(none)", so a comparison fails with a readable text instead of
    // stopping on an empty optional.
    std::string contents() const { return readFile(file).value_or("(none)"); }

    static std::vector<std::string> asList(const CStringArray& texts)
    {
        std::vector<std::string> list;
        for (const CString& text : texts)
            list.push_back(AnyText(static_cast<const wchar_t*>(text)).utf8());
        return list;
    }
};

TEST_F(NameList, ReadsEveryPieceAndEveryCategoryInOrder)
{
    // The first value holds an empty piece, "note" has no equals sign, and the second category has
    // no value.
    const StampListStore store = storeWith("居室=x,,y\r\nnote\r\n水廻り=\r\n外部=b,a\r\n");
    CStringArray texts;
    ASSERT_TRUE(store.readTexts(L"居室", texts, false));
    EXPECT_THAT(asList(texts), ElementsAre("x", "", "y"));
    ASSERT_TRUE(store.readTexts(L"外部", texts, true));
    EXPECT_THAT(asList(texts), ElementsAre("a", "b"));
    // A category without texts and an unknown one both give false, yet the empty one is still
    // listed by categories below.
    EXPECT_FALSE(store.readTexts(L"水廻り", texts, false));
    EXPECT_FALSE(store.readTexts(L"無い", texts, false));

    CStringArray names;
    ASSERT_TRUE(store.categories(names));
    EXPECT_THAT(asList(names), ElementsAre("居室", "水廻り", "外部"));
    EXPECT_FALSE(StampListStore().categories(names));
}

TEST_F(NameList, AddingAndDeletingRewriteOnlyTheirCategory)
{
    struct Case {
        const char* before;
        bool add;
        const char* category;
        const char* text;
        bool result;
        const char* after;
    };
    // Adding a text already there succeeds without a second copy, but "abc" beside "ABC" is a
    // different text. Deleting takes out all equal pieces, so "x,y,y" without y leaves "x"; empty
    // pieces vanish too, so "x,," without x leaves nothing after the equals sign.
    const Case cases[] = {
        {"A=x,,y", true, "A", "z", true, "A=x,,y,z"},
        {"A=x,y", true, "A", "x", true, "A=x,y"},
        {"A=ABC", true, "A", "abc", true, "A=ABC,abc"},
        {"A=x", true, "B", "y", true, "A=x\r\nB=y"},
        {"A=", true, "A", "y", true, "A=y"},
        {"A=x", true, "A", "1,2", false, "A=x"},
        {"A=x,y,y", false, "A", "y", true, "A=x"},
        {"A=x,,", false, "A", "x", true, "A="},
        {"A=x", false, "A", "q", false, "A=x"},
        {"A=x", false, "B", "x", false, "A=x"},
    };
    for (const Case& c : cases) {
        const StampListStore store = storeWith(std::string(c.before) + "\r\n");
        const CString category = AnyText(c.category).c_str();
        const CString text = AnyText(c.text).c_str();
        EXPECT_EQ(c.add ? store.addText(category, text) : store.deleteText(category, text), c.result) << c.before;
        EXPECT_EQ(contents(), "[Stamp]\r\n" + std::string(c.after) + "\r\n") << c.before;
    }
}

TEST_F(NameList, ALongCategoryIsReadAndWrittenWhole)
{
    // 3000 numbers of five digits and 2999 commas make a value of 17999 characters, which a small
    // fixed read buffer would cut.
    std::string value;
    for (int i = 0; i < 3000; ++i)
        value += (i ? "," : "") + std::to_string(10000 + i);
    const StampListStore store = storeWith("A=" + value + "\r\n");
    CStringArray texts;
    ASSERT_TRUE(store.readTexts(L"A", texts, false));
    EXPECT_EQ(texts.GetSize(), 3000);
    ASSERT_TRUE(store.addText(L"A", L"new"));
    EXPECT_EQ(contents(), "[Stamp]\r\nA=" + value + ",new\r\n");
}

TEST_F(NameList, AWriteThatFailsIsReported)
{
    const StampListStore store(CString(modulePath("no-such-folder/names.txs").c_str()));
    EXPECT_FALSE(store.addText(L"A", L"x"));
}

} // namespace
