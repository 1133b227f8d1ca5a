#include "PolyAreaTest.h"

#include "base/CZELException.h"

namespace {

using namespace support;
using namespace testing;

struct PolyAreaTags : PolyAreaTest {
    struct Tag {
        const char* category;
        const char* symbol;
    };

    // Unit squares in a row, one for each tag.
    void addTags(const std::vector<Tag>& tags, const AnyText& layer = kLineLayer)
    {
        for (double x = 0; const Tag& tag : tags) {
            addTaggedArea({{x, 0}, {x + 1, 0}, {x + 1, 1}, {x, 1}}, tag.category, tag.symbol, layer);
            x += 2;
        }
    }

    std::string offered(PolyAreaDefault what, const char* category = "")
    {
        std::string text;
        run([&] {
            text = AnyText(nextPolyAreaDefault(PolyAreaTag(kPolyAreaApp), nullptr, what, AnyText(category).c_str()))
                       .utf8();
        });
        return text;
    }
};

TEST_F(PolyAreaTags, TheNextCategoryIsTheGreatestNumberOrText)
{
    const std::pair<std::vector<Tag>, const char*> cases[] = {
        {{}, "1"},           {{{"1", "1"}, {"2", "1"}}, "2"}, {{{"02", "1"}}, "2"}, {{{"3F", "1"}, {"1", "4"}}, "3"},
        {{{"0", "1"}}, "0"}, {{{"1", "1"}, {"B", "1"}}, "B"},
    };
    for (const auto& [tags, category] : cases) {
        startAfresh();
        addTags(tags);
        EXPECT_EQ(offered(PolyAreaDefault::Category), category);
    }
}

TEST_F(PolyAreaTags, TheNextSymbolFollowsTheLastInTheGreatestCategoryOnly)
{
    const std::tuple<std::vector<Tag>, const char*, const char*> cases[] = {
        {{}, "1", "1"},
        {{{"1", "1"}, {"2", "1"}, {"2", "2"}, {"2", "9"}}, "2", "10"},
        {{{"2", "9"}, {"2", "10"}}, "2", "10"}, // "9" sorts after "10"
        {{{"1", "1"}, {"1", "2"}, {"2", "1"}}, "1", "1"},
        {{{"2", "5"}}, "3", "1"},
    };
    for (const auto& [tags, category, symbol] : cases) {
        startAfresh();
        addTags(tags);
        EXPECT_EQ(offered(PolyAreaDefault::Symbol, category), symbol) << category;
    }
}

TEST_F(PolyAreaTags, TagsOnHiddenLayersCountForNothing)
{
    addLayer("off", LayerState::Off);
    addLayer("frozen", LayerState::Frozen);
    addTags({{"5", "5"}}, "off");
    addTags({{"6", "6"}}, "frozen");
    addTags({{"1", "3"}});
    EXPECT_EQ(offered(PolyAreaDefault::Category), "1");
    EXPECT_EQ(offered(PolyAreaDefault::Symbol, "1"), "4");
}

TEST_F(PolyAreaTags, ATagReadsBackAsItWasWrittenAndIsMissingElsewhere)
{
    const AcDbObjectId tagged = addTaggedArea({{0, 0}, {2000, 0}, {2000, 1000}}, "居間", "12");
    const AcDbObjectId plain = add(Line{{0, 0}, {1, 1}});
    const auto tag = tagOf(tagged);
    ASSERT_TRUE(tag);
    EXPECT_EQ(tag->getCategory(), L"居間");
    EXPECT_EQ(tag->getSymbol(), L"12");
    EXPECT_DOUBLE_EQ(tag->getArea(), 1e6);
    EXPECT_DOUBLE_EQ(tag->getPerimeter(), 3000 + std::sqrt(5e6));
    EXPECT_FALSE(tagOf(plain));
    run([&] { EXPECT_THROW(PolyAreaTag(kPolyAreaApp).readOrThrow(plain), CZELException); });
}

TEST_F(PolyAreaTags, TagsSurviveSavingAndReopening)
{
    addTaggedArea({{0, 0}, {2000, 0}, {2000, 1000}, {0, 1000}}, "寝室", "3");
    saveDrawing(tempPath("tagged.dwg"));
    openDrawing(tempPath("tagged.dwg"));
    const std::vector<AcDbObjectId> areas = entities(kLineLayer);
    ASSERT_THAT(areas, SizeIs(1));
    const auto tag = tagOf(areas.front());
    ASSERT_TRUE(tag);
    EXPECT_EQ(tag->getCategory(), L"寝室");
    EXPECT_EQ(tag->getSymbol(), L"3");
    EXPECT_EQ(tag->getArea(), 2e6);
    EXPECT_EQ(tag->getPerimeter(), 6000);
}

TEST_F(PolyAreaTags, AreasAreOrderedByCategoryThenSymbolAsText)
{
    const auto tag = [](const wchar_t* category, const wchar_t* symbol) {
        PolyAreaTag made(kPolyAreaApp);
        made.setCategory(category);
        made.setSymbol(symbol);
        return made;
    };
    std::vector<PolyAreaTag> tags{tag(L"B", L"1"), tag(L"A", L"2"), tag(L"A", L"10"), tag(L"A", L"1")};
    std::sort(tags.begin(), tags.end(), comparePolyAreaTags);
    std::vector<std::wstring> order;
    order.reserve(tags.size());
    for (const PolyAreaTag& sorted : tags)
        order.push_back(std::wstring(sorted.getCategory()) + L"-" + std::wstring(sorted.getSymbol()));
    EXPECT_THAT(order, ElementsAre(L"A-1", L"A-10", L"A-2", L"B-1"));
}

} // namespace
