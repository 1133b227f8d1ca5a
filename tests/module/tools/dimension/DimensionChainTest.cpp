#include "support/ModuleTest.h"

#include "database/Access.h"
#include "wrap/CVykUtil.h"

#include <host/Dimensions.h>

namespace {

using namespace support;
using namespace testing;

struct DimensionChains : ModuleTest {
    DimensionChains() { setUpDrawing(); }

    // The first and second extension-line origins and the measured length of each dimension.
    static std::vector<std::tuple<double, double, double>> chain()
    {
        std::vector<std::tuple<double, double, double>> found;
        for (const AcDbObjectId id : entities())
            if (const auto* dimension = host::LinearDimension::of(host::peek(id))) {
                double length = 0;
                dimension->measurement(length);
                found.emplace_back(dimension->xLine1Point().x, dimension->xLine2Point().x, length);
            }
        return found;
    }

    static Steps expectNothingRunning()
    {
        return then([] {
            CString names;
            CVykUtil::getSysVarString(L"CMDNAMES", names);
            EXPECT_EQ(names, L"");
        });
    }
};

TEST_F(DimensionChains, ContinuedDimensionsRunEndToEndUntilEnter)
{
    play("VORNDIMCONT", Point{0, 0}, Point{910, 0}, Point{500, -600}, Point{1820, 0}, Point{3640, 0}, enter,
         expectNothingRunning(), escape);
    EXPECT_THAT(chain(),
                ElementsAre(std::tuple{0, 910, 910}, std::tuple{910, 1820, 910}, std::tuple{1820, 3640, 1820}));
}

TEST_F(DimensionChains, BaselineDimensionsAllStartAtTheFirstOrigin)
{
    for (const char* command : {"VORNDIMBASE", "VORNDIMBASE_ALIGN"}) {
        newDrawing();
        setUpDrawing();
        play(command, Point{0, 0}, Point{910, 0}, Point{500, -600}, Point{1820, 0}, Point{3640, 0}, enter);
        EXPECT_THAT(chain(), ElementsAre(std::tuple{0, 910, 910}, std::tuple{0, 1820, 1820}, std::tuple{0, 3640, 3640}))
            << command;
    }
}

TEST_F(DimensionChains, AlignedChainsMeasureAlongTheirPoints)
{
    play("VORNDIMCONT_ALIGN", Point{0, 0}, Point{300, 400}, Point{-400, 300}, Point{600, 800}, enter);
    EXPECT_THAT(chain(), ElementsAre(std::tuple{0, 300, 500}, std::tuple{300, 600, 500}));
}

TEST_F(DimensionChains, EscapeAtAnyPointOfTheFirstDimensionMakesNone)
{
    for (const Steps& given : {Steps{}, Steps{Point{0, 0}}, Steps{Point{0, 0}, Point{910, 0}}}) {
        play("VORNDIMCONT", given, escape, expectNothingRunning(), escape);
        EXPECT_THAT(chain(), IsEmpty());
    }
}

TEST_F(DimensionChains, ADrawingWithoutSetUpIsRefused)
{
    newDrawing();
    play("VORNDIMCONT");
    EXPECT_THAT(messages(), ElementsAre("図面設定が未設定です。図面設定を行ってください"));
    EXPECT_THAT(chain(), IsEmpty());
}

} // namespace
