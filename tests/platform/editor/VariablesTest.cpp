/*
 * Variables are set, read back and refused through the host's own calls, with setVariable and
 * textVariable hiding the buffers these need. Further tests cover which values travel with a saved
 * drawing, the search for support files, and the conversion between numbers and text.
 */
#include "editor/SystemVariables.h"
#include "geometry/Angles.h"
#include "support/Drawing.h"
#include "support/HostTest.h"

#include <host/Variables.h>

#include <fstream>

using namespace support;

namespace {

using Variables = HostTest;

template <class Value>
int setVariable(const ACHAR* name, int type, Value value)
{
    // The value passes through variable arguments, so its C++ type must fit the type code: RTREAL
    // needs 0.0, since a plain 0 would be read as a double it is not.
    resbuf* const buffer = acutBuildList(type, value);
    const int status = acedSetVar(name, buffer);
    acutRelRb(buffer);
    return status;
}

std::wstring textVariable(const ACHAR* name)
{
    resbuf value{};
    if (acedGetVar(name, &value) != RTNORM || value.restype != RTSTR)
        return L"?";
    std::wstring text = value.resval.rstring;
    // The string that acedGetVar returns belongs to the caller and is released once it has been
    // copied.
    acutDelString(value.resval.rstring);
    return text;
}

TEST_F(Variables, ColoursReadBackAsTheyCanBeSet)
{
    for (const auto& [given, shown] : {std::pair{L"3", L"3"},
                                       {L"byBlock", L"BYBLOCK"},
                                       {L"rgb:1,2,255", L"RGB:1,2,255"},
                                       {L"byLayer", L"BYLAYER"}}) {
        EXPECT_EQ(setVariable(L"CeColor", RTSTR, given), RTNORM);
        EXPECT_EQ(textVariable(L"CECOLOR"), shown);
    }
}

TEST_F(Variables, RefuseValuesThatTheyCannotHold)
{
    EXPECT_EQ(setVariable(L"CLAYER", RTSTR, L"absent"), RTERROR);
    // Indices end at 256 and colour components at 255, so both refused colours are one too large.
    // Below, OSMODE is given the wrong type, ORTHOMODE takes 0 or 1, and DBMOD can only be read.
    EXPECT_EQ(setVariable(L"CECOLOR", RTSTR, L"257"), RTERROR);
    EXPECT_EQ(setVariable(L"CECOLOR", RTSTR, L"RGB:1,2,256"), RTERROR);
    EXPECT_EQ(setVariable(L"LTSCALE", RTREAL, 0.0), RTERROR);
    EXPECT_EQ(setVariable(L"OSMODE", RTSTR, L"1"), RTERROR);
    EXPECT_EQ(setVariable(L"ORTHOMODE", RTSHORT, 2), RTERROR);
    EXPECT_EQ(setVariable(L"DBMOD", RTSHORT, 0), RTERROR);
    EXPECT_EQ(setVariable(L"NOSUCH", RTSHORT, 0), RTERROR);
}

TEST_F(Variables, TheDrawingsOwnAreSavedWithItAndTheOthersStay)
{
    addLayer("壁");
    setVariable(L"CLAYER", RTSTR, L"壁");
    setVariable(L"LIMMAX", RTPOINT, AcGePoint3d(42000, 29700, 0));
    setVariable(L"FileDia", RTSHORT, 0);
    saveDrawing(tempPath("plan.dxf"));

    newDrawing();
    // The layer is back to the default in a new drawing, while FILEDIA keeps its 0 because it does
    // not belong to the drawing.
    EXPECT_EQ(textVariable(L"CLAYER"), L"0");
    EXPECT_EQ(host::integerVariable(L"FILEDIA"), 0);
    openDrawing(tempPath("plan.dxf"));
    EXPECT_EQ(textVariable(L"CLAYER"), L"壁");
    EXPECT_EQ(textVariable(L"DWGNAME"), L"plan.dxf");
    EXPECT_EQ(Point(host::pointVariable(L"LIMMAX")), Point(42000, 29700));
}

TEST_F(Variables, FilesAreFoundAlongTheSearchPath)
{
    // The temporary stream closes the file at the end of this statement, before the search begins.
    std::ofstream(tempPath("brick.pat")) << "*brick";
    acedSetEnv(L"ACAD", (L";\\nowhere;" + modulePath("")).c_str());
    EXPECT_TRUE(host::findSupportFile(L"BRICK.pat"));
    EXPECT_FALSE(host::findSupportFile(L"stone.pat"));
}

TEST_F(Variables, NumbersConvertFromAndToText)
{
    double value = 0;
    // As at a prompt, nothing larger than a drawing can use: what is worked out from it might overflow.
    for (const ACHAR* text : {L"", L"12a", L"nan", L"1e300", L"-1.1e15"})
        EXPECT_EQ(acdbDisToF(text, kDecimalUnits, &value), RTERROR) << text;
    // The limit itself is still accepted.
    ASSERT_EQ(acdbDisToF(L"-1e15", kDecimalUnits, &value), RTNORM);
    EXPECT_EQ(value, -1e15);
    // Angles are brought into one positive turn: -90 degrees becomes 270, which is 1.5 pi.
    ASSERT_EQ(acdbAngToF(L"-90", kCurrentUnits, &value), RTNORM);
    EXPECT_DOUBLE_EQ(value, 1.5 * host::kPi);

    // 0.00 and its terminator just fit, and the minus sign is dropped once the value rounds to
    // zero. 10.00 would need six characters and is refused, not cut.
    ACHAR text[5];
    ASSERT_EQ(acdbRToS(-0.001, kDecimalUnits, 2, text, std::size(text)), RTNORM);
    EXPECT_STREQ(text, L"0.00");
    EXPECT_EQ(acdbRToS(10, kDecimalUnits, 2, text, std::size(text)), RTERROR);
}

} // namespace
